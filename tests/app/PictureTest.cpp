// The game's picture stays as it was drawn before the drawing and simulation were made faster:
// frames of the scripted base raid drawn offscreen now are compared with pictures kept from then
// (tests/app/pictures), allowing for small differences of rounding. When a picture changes on
// purpose, make it again with
//     beamfield --headless --map Arena --script docs/examples/base-raid.json --frames N --screenshot tests/app/pictures/base-raid-N.png

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game/HeadlessMatch.h"
#include "app/game/Screenshot.h"
#include "support/PictureCompare.h"

namespace {

using namespace picturetest;

class PictureTest : public ::testing::TestWithParam<int> {
protected:
    ~PictureTest() override { std::filesystem::remove(drawn); }
    std::filesystem::path drawn =
        std::filesystem::temp_directory_path() / ("beamfield-picture-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()) + ".png");
};

TEST_P(PictureTest, TheBaseRaidLooksAsItDid) {
    const std::string root = std::filesystem::path(BEAMFIELD_RESOURCES).parent_path().string();
    MatchRun run;
    run.map = "Arena";
    run.script = root + "/docs/examples/base-raid.json";
    run.frames = GetParam();
    run.screenshot = drawn.string();
    std::string error;
    ASSERT_TRUE(RunHeadlessMatch(run, error, RunForScreenshot)) << error;
    const std::string kept = root + "/tests/app/pictures/base-raid-" + std::to_string(GetParam()) + ".png";
    const Surface before = LoadArgb(kept), now = LoadArgb(drawn.string());
    ASSERT_TRUE(before) << kept;
    ASSERT_TRUE(now);
    ASSERT_EQ(now->w, before->w);
    ASSERT_EQ(now->h, before->h);
    const Difference d = Compare(*before, *now);
    EXPECT_TRUE(LooksAlike(d)) << "mean channel difference " << d.meanChannel << ", pixels astray " << d.pixelsAstray;
}

// Building at the count-in's end, and the raid with balls, beams and the burning base.
INSTANTIATE_TEST_SUITE_P(Frames, PictureTest, ::testing::Values(400, 1500));

}  // namespace
