/*
 * Checks that the baker keeps drawn art as pictures, reuses them and lets them go, and that moving
 * art picks the right frame. Tests draw into an offscreen target and mostly judge by the number of
 * pictures kept, since a reused picture leaves it unchanged.
 */
#include "engine/sdl/ArtBaker.h"

#include <gtest/gtest.h>

#include "engine/sdl/ArtRegistry.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/RenderTarget.h"

namespace engine::sdl {
namespace {

class ArtBakerTest : public ::testing::Test {
protected:
    // True means the baker drew the art as a picture, false that the caller must draw its shapes.
    // The art name must be registered, as the lookup is dereferenced unchecked.
    bool Draw(const char* art, const Color& tint, const Affine2& mapping) {
        ArtStyle style;
        style.name = art;
        style.tint = style.accent = tint;
        return baker.Draw(painter, *ArtRegistry::Find(art), style, 0, mapping, Color::white());
    }

    // Declared first because the painter and baker use its renderer, and so destroyed last.
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(200, 200);
    Painter painter{target->renderer()};
    ArtBaker baker{target->renderer()};
};

TEST_F(ArtBakerTest, UprightArtIsDrawnOnceAndCopiedAfterwards) {
    const Affine2 upright{{100, 100}, {40, 0}, {0, -40}};
    ASSERT_TRUE(Draw("Square", Color::red(), upright));
    EXPECT_TRUE(Draw("Square", Color::red(), {{30, 60}, {40, 0}, {0, -40}}));
    EXPECT_EQ(baker.pictureCount(), 1);
    // Another colour, size or quarter turn is another picture.
    EXPECT_TRUE(Draw("Square", Color::blue(), upright));
    EXPECT_TRUE(Draw("Square", Color::red(), {{100, 100}, {0, 40}, {40, 0}}));
    EXPECT_TRUE(Draw("Square", Color::red(), {{100, 100}, {50, 0}, {0, -40}}));
    EXPECT_EQ(baker.pictureCount(), 4);
    painter.Flush();
    const Picture picture = *target->Capture();
    // This is the centre of the second placement, which came from the kept picture.
    EXPECT_EQ(picture.At(30, 60), Color32(255, 0, 0));
}

TEST_F(ArtBakerTest, TurnedArtIsLeftToTheShapes) {
    // Axes of (28.3, 28.3) are 40 long at 45 degrees, not a quarter turn.
    EXPECT_FALSE(Draw("Square", Color::red(), {{100, 100}, {28.3f, 28.3f}, {28.3f, -28.3f}}));
    EXPECT_FALSE(Draw("Square", Color::red(), {{100, 100}, {4000, 0}, {0, -40}}));  // too large to keep
    EXPECT_EQ(baker.pictureCount(), 0);
}

TEST_F(ArtBakerTest, PicturesLeftUnusedAreLetGo) {
    ASSERT_TRUE(Draw("Circle", Color::green(), {{100, 100}, {40, 0}, {0, -40}}));
    // Nothing is drawn in these loops, so the picture ages: it survives 100 idle frames and is
    // gone by 500.
    for (int frame = 0; frame < 100; ++frame) baker.EndFrame();
    EXPECT_EQ(baker.pictureCount(), 1);
    for (int frame = 0; frame < 400; ++frame) baker.EndFrame();
    EXPECT_EQ(baker.pictureCount(), 0);
}

TEST(ArtEntryTest, MovingArtStepsThroughItsLoop) {
    // 24 frames over 2.4 s last 0.1 s each. Time wraps both ways: 3.75 s is 1.35 s into the loop,
    // frame 13, and -0.05 s counts as 2.35 s, frame 23.
    const ArtEntry moving(nullptr, 2.4f, 24);
    const std::pair<float, int> cases[] = {{0, 0},     {0.15f, 1},  {1.25f, 12},
                                           {2.45f, 0}, {3.75f, 13}, {-0.05f, 23}};
    for (const auto& [seconds, frame] : cases) EXPECT_EQ(moving.FrameAt(seconds), frame) << seconds;
    EXPECT_EQ(ArtEntry(nullptr).FrameAt(5), 0);
}

}  // namespace
}  // namespace engine::sdl
