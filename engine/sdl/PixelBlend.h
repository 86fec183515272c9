#pragma once
// Blending a row of small-picture pixels onto a row of the target, both ARGB8888 with straight
// alpha, the picture's colour multiplied by a tint. Every channel is rounded as x * y / 255, so
// the result is the same whichever way the row is walked (several pixels at a time where the
// processor allows, one at a time otherwise).

#include <SDL.h>

namespace engine::sdl {

void BlendTintedRow(const Uint32* in, Uint32* out, int count, SDL_Color tint);

// The same for the many rows of one picture: the tint is made ready once, since small pictures'
// rows are short and the making would otherwise cost as much as the blending.
class TintedRowBlender {
public:
    explicit TintedRowBlender(SDL_Color tint);
    void Blend(const Uint32* in, Uint32* out, int count) const;

private:
    SDL_Color tint_;
    alignas(32) Uint16 lanes_[16];  // the tint in 16-bit lanes, blue, green, red and alpha, four times
};

// One pixel of it, the reference for the row.
Uint32 BlendTintedPixel(Uint32 in, Uint32 under, SDL_Color tint);

}  // namespace engine::sdl
