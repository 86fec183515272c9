#pragma once
// Moments of an effect side by side in one kept picture: each Take() draws the world and keeps the
// part of the screen inside the strip's window. A rest moment, when taken first, shows dimmed
// under every later one, so that a shake or a swing of a few pixels reads as the gap between the
// object and its ghost.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/PictureCompare.h"

namespace apptest {

class FilmStrip {
public:
    // window: the part of the screen kept of each moment, in pixels from the top left.
    explicit FilmStrip(SDL_Rect window)
        : window_(window),
          backend_(engine::sdl::SdlRenderBackend::Offscreen(engine::Screen::width(), engine::Screen::height())) {}
    ~FilmStrip() {
        for (const std::string& path : drawn_) std::filesystem::remove(path);
    }

    // The moment every later one is drawn over, at half its brightness.
    void TakeRest(engine::World& world) { rest_ = Draw(world); }
    void Take(engine::World& world) {
        picturetest::Surface moment = Draw(world);
        if (moment && rest_) UnderlayGhost(*moment, *rest_);
        if (moment) moments_.push_back(std::move(moment));
    }

    // Lays the moments out left to right, thin dark gaps between them, and compares the strip with
    // the kept picture of that name.
    ::testing::AssertionResult LooksLikeKept(const std::string& name) {
        if (moments_.empty()) return ::testing::AssertionFailure() << "no moment was drawn";
        const int count = static_cast<int>(moments_.size());
        picturetest::Surface strip(SDL_CreateRGBSurfaceWithFormat(0, count * window_.w + (count - 1) * kGap,
                                                                  window_.h, 32, SDL_PIXELFORMAT_ARGB8888),
                                   SDL_FreeSurface);
        if (!strip) return ::testing::AssertionFailure() << SDL_GetError();
        SDL_FillRect(strip.get(), nullptr, SDL_MapRGB(strip->format, 40, 40, 48));
        for (int i = 0; i < count; ++i) {
            SDL_Rect at{i * (window_.w + kGap), 0, window_.w, window_.h};
            SDL_BlitSurface(moments_[i].get(), nullptr, strip.get(), &at);
        }
        const std::string path = Scratch(name);
        if (IMG_SavePNG(strip.get(), path.c_str()) != 0) return ::testing::AssertionFailure() << IMG_GetError();
        return picturetest::LooksLikeKept(picturetest::KeptPicture(name, path), path);
    }

private:
    static constexpr int kGap = 6;

    picturetest::Surface Draw(engine::World& world) {
        const std::string path = Scratch("moment");
        picturetest::Surface none(nullptr, SDL_FreeSurface);
        if (!backend_ || !backend_->SaveScreenshot(world, path)) {
            ADD_FAILURE() << "the world could not be drawn";
            return none;
        }
        const picturetest::Surface screen = picturetest::LoadArgb(path);
        if (!screen) return none;
        picturetest::Surface part(
            SDL_CreateRGBSurfaceWithFormat(0, window_.w, window_.h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        SDL_Rect from = window_;
        SDL_BlitSurface(screen.get(), &from, part.get(), nullptr);
        return part;
    }

    // Each channel the brighter of the moment's and half the rest's: on the arena's dark floor
    // the rest pose shows as a dim copy wherever the object has moved off it.
    static void UnderlayGhost(SDL_Surface& moment, const SDL_Surface& rest) {
        for (int y = 0; y < moment.h; ++y) {
            auto* row = static_cast<Uint8*>(moment.pixels) + y * moment.pitch;
            const auto* ghost = static_cast<const Uint8*>(rest.pixels) + y * rest.pitch;
            for (int x = 0; x < 4 * moment.w; ++x)
                if (x % 4 != 3) row[x] = std::max<Uint8>(row[x], static_cast<Uint8>(ghost[x] / 2));
        }
    }

    std::string Scratch(const std::string& name) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("beamfield-strip-" + name + "-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(drawn_.size()) + ".png"))
                                     .string();
        drawn_.push_back(path);
        return path;
    }

    SDL_Rect window_;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend_;
    picturetest::Surface rest_{nullptr, SDL_FreeSurface};
    std::vector<picturetest::Surface> moments_;
    std::vector<std::string> drawn_;
};

}  // namespace apptest
