#pragma once
// Draws the world as it stands offscreen and compares it with the kept picture of that name
// (tests/app/pictures; BEAMFIELD_WRITE_PICTURES=1 keeps the drawn one instead).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/PictureCompare.h"

namespace apptest {

// The drawn picture's path is added to drawn, for the test to remove.
inline void ExpectWorldPicture(engine::World& world, const std::string& name, std::vector<std::string>& drawn) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("beamfield-" + name + "-" + std::to_string(::getpid()) + ".png"))
            .string();
    drawn.push_back(path);
    auto backend = engine::sdl::SdlRenderBackend::Offscreen(engine::Screen::width(), engine::Screen::height());
    ASSERT_TRUE(backend && backend->SaveScreenshot(world, path));
    EXPECT_TRUE(picturetest::LooksLikeKept(picturetest::KeptPicture(name, path), path)) << name;
}

}  // namespace apptest
