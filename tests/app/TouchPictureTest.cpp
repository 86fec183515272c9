// Touch play as it looks: a finger steering player 1 on the left half draws the stick, a tap on
// the right half leaves a mark that fades and goes. The picture is kept beside the others; when it
// changes on purpose, run this test with BEAMFIELD_KEEP_PICTURES=1 to write it again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "GameFixture.h"
#include "app/game/Screenshot.h"
#include "input/InputManager.h"
#include "input/touch/TapFeedBackCanvas.h"
#include "input/touch/TouchJoyVisuals.h"
#include "support/PictureCompare.h"

namespace apptest {
namespace {

using namespace picturetest;
using engine::Input;

class TouchPictureTest : public GameTest {
protected:
    TouchPictureTest() { savedScheme = Constants::LocalControlScheme; }
    ~TouchPictureTest() override {
        InputManager::VirtualPadsFromKeys = true;  // the touches below turn it off
        Constants::LocalControlScheme = savedScheme;
        std::filesystem::remove(drawn);
    }
    ControlSchemes savedScheme{};
    std::filesystem::path drawn =
        std::filesystem::temp_directory_path() / ("beamfield-touch-" + std::to_string(::getpid()) + ".png");
};

TEST_F(TouchPictureTest, TheStickAndATapMarkAreDrawnAndTheMarkFades) {
    // The first finger of the touch screen takes player 1 from the keys.
    Begin("Arena");
    Constants::LocalControlScheme = ControlSchemes::Analog;
    std::string error;
    ASSERT_TRUE(RunForScreenshot(world, 4, drawn.string(), [](int frame) {
        if (frame == 0) Input::BeginTouch(1, {260, 300});
        if (frame == 1) {
            Input::MoveTouch(1, {300, 330});
            Input::BeginTouch(2, {1000, 420});
        }
    }));
    EXPECT_EQ(engine::FindObjectsOfType<TouchJoyVisuals>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<TapMark>().size(), 1u);

    const std::string root = std::filesystem::path(BEAMFIELD_RESOURCES).parent_path().string();
    const std::string kept = root + "/tests/app/pictures/touch-stick-and-tap.png";
    if (const char* keep = std::getenv("BEAMFIELD_KEEP_PICTURES"); keep && std::string(keep) == "1")
        std::filesystem::copy_file(drawn, kept, std::filesystem::copy_options::overwrite_existing);
    const Surface before = LoadArgb(kept), now = LoadArgb(drawn.string());
    ASSERT_TRUE(before) << kept;
    ASSERT_TRUE(now);
    const Difference d = Compare(*before, *now);
    EXPECT_TRUE(LooksAlike(d)) << "mean channel difference " << d.meanChannel << ", pixels astray " << d.pixelsAstray;

    Frames(30);
    EXPECT_TRUE(engine::FindObjectsOfType<TapMark>().empty());
    Input::EndTouch(1);
    Frames(2);
    EXPECT_TRUE(engine::FindObjectsOfType<TouchJoyVisuals>().empty());
}

}  // namespace
}  // namespace apptest
