#pragma once
// Blending a row of small-picture pixels onto a row of the target, both ARGB8888 with straight
// alpha, the picture's colour multiplied by a tint. Every channel is rounded as x * y / 255, so
// the result is the same whichever way the row is walked (several pixels at a time where the
// processor allows, one at a time otherwise).

#include <SDL.h>

namespace engine::sdl {

void BlendTintedRow(const Uint32* in, Uint32* out, int count, SDL_Color tint);

// One pixel of it, the reference for the row.
Uint32 BlendTintedPixel(Uint32 in, Uint32 under, SDL_Color tint);

}  // namespace engine::sdl
