/*
 * Shifts the red and blue of a rectangle of pixels apart in place, reading from a copy of it taken
 * first.
 */
#include "engine/sdl/ChromaticSplit.h"

#include <algorithm>

namespace engine::sdl {

void SplitChannels(SDL_Surface& surface, const SDL_Rect& wanted, PixelShift red, PixelShift blue,
                   std::vector<std::uint32_t>& scratch) {
    SDL_Rect area;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (!SDL_IntersectRect(&wanted, &whole, &area)) return;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
    const auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    };
    // Without the copy, pixels already written would pass their shifted colours on to later ones.
    scratch.resize(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y) std::copy_n(row(area.y + y) + area.x, area.w, scratch.begin() + y * area.w);
    // Clamped to the area, not the surface, so no colour from outside it comes in.
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, area.w - 1);
        y = std::clamp(y, 0, area.h - 1);
        return scratch[static_cast<std::size_t>(y) * area.w + x];
    };
    constexpr std::uint32_t kRed = 0x00ff0000u, kBlue = 0x000000ffu;
    for (int y = 0; y < area.h; ++y) {
        std::uint32_t* out = row(area.y + y) + area.x;
        for (int x = 0; x < area.w; ++x) {
            const std::uint32_t kept = scratch[static_cast<std::size_t>(y) * area.w + x] & ~(kRed | kBlue);
            // With red.dx = 2, x = 5 takes its red from x = 3, so red moves right; x = 1 asks for
            // -1 and gets column 0.
            out[x] = kept | (at(x - red.dx, y - red.dy) & kRed) | (at(x - blue.dx, y - blue.dy) & kBlue);
        }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

}  // namespace engine::sdl
