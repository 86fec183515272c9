// The six character bodies, each drawn in its six poses side by side, look as they were drawn
// when they were made (tests/engine/sdl/pictures/<body>.png, allowing for small differences of
// rounding), and no two bodies look alike. When a body's look changes on purpose, make its
// picture again by running this test with BEAMFIELD_WRITE_PICTURES=1 set.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RendererFigures.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/PictureCompare.h"

namespace engine::sdl {
namespace {

using namespace picturetest;

constexpr const char* kBodies[] = {"ZaptorVexa", "RoboTron", "Ninjama", "KingDog", "Sally", "Pig"};
constexpr const char* kPoses[] = {"front_idle", "front_fire", "back_idle", "back_fire", "side_idle", "side_fire"};
constexpr int kCell = 96;  // pixels per figure
constexpr int kWidth = kCell * 6, kHeight = kCell;

// One cell a pose, in a blue palette on the arena's dark floor.
class CharacterArtTest : public ::testing::Test {
protected:
    CharacterArtTest() { Screen::SetSize(kWidth, kHeight); }
    ~CharacterArtTest() override {
        Screen::SetSize(1280, 720);
        for (const auto& [body, path] : drawn) std::filesystem::remove(path);
    }

    // The body's sheet as a PNG in the temporary folder.
    std::string DrawSheet(const std::string& body) {
        World world;
        GameObject* eye = world.CreateGameObject("camera");
        eye->transform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 0.5f;
        camera->backgroundColor = {0.1f, 0.11f, 0.14f, 1};
        for (int i = 0; i < 6; ++i) {
            auto* figure = world.CreateGameObject(kPoses[i])->AddComponent<SkeletonFigure>();
            figure->transform().SetPosition({-2.5f + static_cast<float>(i), 0, 0});
            figure->skeleton = body;
            figure->color = {0.45f, 0.7f, 1, 1};
            figure->darkColor = {0.1f, 0.25f, 0.75f, 1};
            figure->SetAnimation(0, kPoses[i], true);
        }
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("beamfield-body-" + std::to_string(::getpid()) + "-" + body + ".png"))
                                     .string();
        auto backend = SdlRenderBackend::Offscreen(kWidth, kHeight);
        EXPECT_TRUE(backend && backend->SaveScreenshot(world, path));
        drawn[body] = path;
        return path;
    }

    static std::string KeptPicture(const std::string& body) {
        return std::filesystem::path(BEAMFIELD_RESOURCES).parent_path().string() + "/tests/engine/sdl/pictures/" +
               body + ".png";
    }

    std::map<std::string, std::string> drawn;
};

TEST_F(CharacterArtTest, EveryBodyLooksAsItWasDrawnAndUnlikeTheOthers) {
    std::map<std::string, Surface> sheets;
    for (const std::string body : kBodies) {
        const std::string path = DrawSheet(body);
        if (std::getenv("BEAMFIELD_WRITE_PICTURES")) std::filesystem::copy_file(path, KeptPicture(body),
                                                                               std::filesystem::copy_options::overwrite_existing);
        Surface now = LoadArgb(path), before = LoadArgb(KeptPicture(body));
        ASSERT_TRUE(now);
        ASSERT_TRUE(before) << KeptPicture(body);
        ASSERT_EQ(before->w, kWidth);
        ASSERT_EQ(before->h, kHeight);
        const Difference d = Compare(*before, *now);
        EXPECT_TRUE(LooksAlike(d)) << body << ": mean channel difference " << d.meanChannel << ", pixels astray "
                                   << d.pixelsAstray;
        sheets.emplace(body, std::move(now));
    }
    for (auto a = sheets.begin(); a != sheets.end(); ++a)
        for (auto b = std::next(a); b != sheets.end(); ++b) {
            const Difference d = Compare(*a->second, *b->second);
            EXPECT_GT(d.pixelsAstray, 0.05) << a->first << " and " << b->first << " look alike";
        }
}

}  // namespace
}  // namespace engine::sdl
