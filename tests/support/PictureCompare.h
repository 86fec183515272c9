#pragma once
// Pictures compared with kept ones, allowing for small differences of rounding: the mean
// difference of a colour channel and the share of pixels clearly astray.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace picturetest {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Null when the file cannot be read.
inline Surface LoadArgb(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
}

struct Difference {
    double meanChannel = 0;   // mean absolute difference of a colour channel, 0..255
    double pixelsAstray = 0;  // share of pixels with a channel off by more than kAstray
};
inline constexpr int kAstray = 24;

// Both pictures ARGB and of the same size.
inline Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    long total = 0, astray = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(rowA[4 * x + c] - rowB[4 * x + c]);
                total += diff;
                worst = std::max(worst, diff);
            }
            if (worst > kAstray) ++astray;
        }
    }
    const double pixels = static_cast<double>(a.w) * a.h;
    d.meanChannel = static_cast<double>(total) / (3 * pixels);
    d.pixelsAstray = static_cast<double>(astray) / pixels;
    return d;
}

// Close enough to count as the same picture.
inline bool LooksAlike(const Difference& d) {
    return d.meanChannel < 0.5 && d.pixelsAstray < 0.002;
}

}  // namespace picturetest
