#pragma once
// The chromatic split of a camera's screen effect, done on the target's pixels: within an area,
// each pixel takes its red from redShift pixels away and its blue from blueShift pixels away
// (edges repeat), green and alpha staying.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

struct PixelShift {
    int dx = 0;
    int dy = 0;  // down the rows
};

// scratch keeps its size between calls, so a split every frame allocates nothing once it has
// seen the area. The surface is ARGB8888.
void SplitChannels(SDL_Surface& surface, const SDL_Rect& area, PixelShift red, PixelShift blue,
                   std::vector<std::uint32_t>& scratch);

}  // namespace engine::sdl
