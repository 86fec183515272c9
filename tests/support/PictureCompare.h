#pragma once
// Pictures compared with kept ones, allowing for small differences of rounding: the mean
// difference of a colour channel and the share of pixels clearly astray.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

// The drawn picture and the kept one, both readable, of one size and alike.
inline ::testing::AssertionResult LooksLikeKept(const std::string& kept, const std::string& drawn) {
    const Surface before = LoadArgb(kept), now = LoadArgb(drawn);
    if (!before) return ::testing::AssertionFailure() << "no kept picture " << kept;
    if (!now) return ::testing::AssertionFailure() << "no drawn picture " << drawn;
    if (now->w != before->w || now->h != before->h)
        return ::testing::AssertionFailure() << "drawn " << now->w << " x " << now->h << ", kept " << before->w << " x "
                                             << before->h;
    const Difference d = Compare(*before, *now);
    if (!LooksAlike(d))
        return ::testing::AssertionFailure() << kept << ": mean channel difference " << d.meanChannel
                                             << ", pixels astray " << d.pixelsAstray;
    return ::testing::AssertionSuccess();
}

// The path of the kept picture NAME.png of tests/app/pictures. With BEAMFIELD_WRITE_PICTURES set,
// the drawn picture becomes it first (a picture changed on purpose, to be looked at before it is
// kept).
inline std::string KeptPicture(const std::string& name, const std::string& drawn) {
    const std::string kept = std::string(BEAMFIELD_RESOURCES) + "/../tests/app/pictures/" + name + ".png";
    if (std::getenv("BEAMFIELD_WRITE_PICTURES"))
        std::filesystem::copy_file(drawn, kept, std::filesystem::copy_options::overwrite_existing);
    return kept;
}

}  // namespace picturetest
