// The game's picture stays as it was drawn before the drawing and simulation were made faster:
// frames of the scripted base raid drawn offscreen now are compared with pictures kept from then
// (tests/app/pictures), allowing for small differences of rounding. When a picture changes on
// purpose, make it again with
//     beamfield --headless --map Arena --script docs/examples/base-raid.json --frames N --screenshot tests/app/pictures/base-raid-N.png

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game/HeadlessMatch.h"
#include "app/game/Screenshot.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadArgb(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
}

struct Difference {
    double meanChannel = 0;    // mean absolute difference of a colour channel, 0..255
    double pixelsAstray = 0;   // share of pixels with a channel off by more than kAstray
};
constexpr int kAstray = 24;

Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    long total = 0, astray = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = reinterpret_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = reinterpret_cast<const Uint8*>(b.pixels) + y * b.pitch;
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
    EXPECT_LT(d.meanChannel, 0.5);
    EXPECT_LT(d.pixelsAstray, 0.002);
}

// Building at the count-in's end, and the raid with balls, beams and the burning base.
INSTANTIATE_TEST_SUITE_P(Frames, PictureTest, ::testing::Values(400, 1500));

}  // namespace
