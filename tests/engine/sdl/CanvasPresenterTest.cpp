// The window's one copy of a frame: a box that is a whole multiple of the canvas shows each canvas
// pixel as a square of window pixels between black bars, as the software renderer presents it.

#include "engine/sdl/CanvasPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/sdl/RenderTarget.h"

namespace engine::sdl {
namespace {

// A canvas of distinct opaque colours.
void Paint(SDL_Surface& canvas) {
    for (int y = 0; y < canvas.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(canvas.pixels) + y * canvas.pitch);
        for (int x = 0; x < canvas.w; ++x)
            row[x] = 0xFF000000u | std::uint32_t(40 + 50 * x) << 16 | std::uint32_t(30 + 70 * y) << 8 | 200u;
    }
}

TEST(CanvasPresenter, AWholeMultipleShowsEachCanvasPixelAsASquareBetweenBlackBars) {
    struct Case {
        int windowWidth, windowHeight, factor, left, top;
    };
    // A 4 x 3 canvas: a window of its shape, one wider than it needs, one taller.
    for (const Case c : {Case{8, 6, 2, 0, 0}, Case{11, 6, 2, 1, 0}, Case{12, 11, 3, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + " x " + std::to_string(c.windowHeight));
        auto target = ScaledOffscreenTarget::Create(4, 3, c.windowWidth, c.windowHeight);
        ASSERT_TRUE(target);
        Paint(*target->pixels());
        const std::optional<Picture> canvas = target->Capture();
        target->Present();
        const std::optional<Picture> shown = target->window().Capture();
        ASSERT_TRUE(canvas && shown);
        for (int y = 0; y < c.windowHeight; ++y) {
            for (int x = 0; x < c.windowWidth; ++x) {
                const int cx = x - c.left, cy = y - c.top;
                const bool inside = cx >= 0 && cy >= 0 && cx < 4 * c.factor && cy < 3 * c.factor;
                const Color32 expected = inside ? canvas->At(cx / c.factor, cy / c.factor) : Color32(0, 0, 0);
                const Color32 got = shown->At(x, y);
                ASSERT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(CanvasPresenter, OnlyWholeScalesOfTwoOrMoreAreWholeMultiples) {
    struct Case {
        float scale;
        int factor;
    };
    for (const Case c : {Case{1, 0}, Case{1.5f, 0}, Case{2, 2}, Case{2.99999f, 3}, Case{3, 3}, Case{2.5f, 0}, Case{0.5f, 0}})
        EXPECT_EQ(CanvasPresenter::WholeFactor(c.scale), c.factor) << c.scale;
}

}  // namespace
}  // namespace engine::sdl
