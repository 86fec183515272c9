// The floor layers kept as a picture and drawn again only where they change show what drawing
// everything every frame shows: the scripted base raid is drawn every frame with the picture
// kept, and every tenth frame drawn afresh beside it, through the building at the count-in's end
// (blocks placed, players walking and turning, balls starting to flow) and the raid's end (beams,
// the base worn down until it goes, the round won).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game/HeadlessMatch.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/PictureCompare.h"

namespace {

using engine::sdl::Picture;
using engine::sdl::SdlRenderBackend;

constexpr int kFrames = 2500;
// The stretches drawn; the raid's middle is only played.
constexpr int kBuildingEnds = 700, kEndStarts = 2300;
constexpr int kCompareEvery = 10;

struct Comparison {
    int compared = 0;
    int differing = 0;
    std::string firstDifference;
};
Comparison comparison;

int PixelsApart(const Picture& a, const Picture& b) {
    int apart = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) apart += !(a.pixels[i] == b.pixels[i]);
    return apart;
}

// Takes the place of the screenshot step: plays the frames, drawing those of the stretches with
// the floors kept, and every so often without.
bool DrawEveryFrameTwice(engine::World& world, int frames, const std::string&,
                         const std::function<void(int)>& beforeFrame) {
    auto kept = SdlRenderBackend::Offscreen(engine::Screen::width(), engine::Screen::height());
    auto afresh = SdlRenderBackend::Offscreen(engine::Screen::width(), engine::Screen::height());
    if (!kept || !afresh) return false;
    afresh->SetKeepFloors(false);
    for (int frame = 0; frame < frames; ++frame) {
        beforeFrame(frame);
        world.RunFrame();
        if (frame >= kBuildingEnds && frame < kEndStarts) continue;
        kept->Render(world);
        if (frame % kCompareEvery != 0) continue;
        afresh->Render(world);
        const std::optional<Picture> a = kept->target().Capture(), b = afresh->target().Capture();
        if (!a || !b) return false;
        ++comparison.compared;
        if (const int apart = PixelsApart(*a, *b); apart > 0 && comparison.differing++ == 0)
            comparison.firstDifference = "frame " + std::to_string(frame) + ": " + std::to_string(apart) + " pixels";
    }
    return true;
}

TEST(FloorPictureTest, TheBaseRaidDrawnWithItsFloorsKeptLooksTheSameAsDrawnAfresh) {
    const std::string root = std::filesystem::path(BEAMFIELD_RESOURCES).parent_path().string();
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::SetSize(320, 180);
    MatchRun run;
    run.map = "Arena";
    run.script = root + "/docs/examples/base-raid.json";
    run.frames = kFrames;
    run.screenshot = "unused";  // draws, with trails and particles
    std::string error;
    ASSERT_TRUE(RunHeadlessMatch(run, error, DrawEveryFrameTwice)) << error;
    engine::Screen::SetSize(width, height);
    EXPECT_EQ(comparison.compared, (kFrames - kEndStarts + kBuildingEnds) / kCompareEvery);
    EXPECT_EQ(comparison.differing, 0) << comparison.firstDifference;
}

}  // namespace
