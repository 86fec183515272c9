#include "engine/sdl/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/sdl/Painter.h"
#include "engine/sdl/RenderTarget.h"

namespace engine::sdl {
namespace {

Uint32 Channel(Uint32 pixel, int shift) {
    return (pixel >> shift) & 0xff;
}

// Rows of every length up to a few blocks of pixels, at every start within a block of eight, blend
// as their pixels do one by one, and each pixel is within rounding of blending in real numbers.
TEST(PixelBlendTest, ARowBlendsAsItsPixelsDoAndAsRealNumbersWould) {
    std::srand(5);
    const auto byte = [] { return static_cast<Uint32>(std::rand() % 256); };
    std::vector<Uint32> picture(40), under(40);
    for (Uint32& p : picture) p = byte() << 24 | byte() << 16 | byte() << 8 | byte();
    for (Uint32& p : under) p = byte() << 24 | byte() << 16 | byte() << 8 | byte();
    // Fully transparent pixels leave what is under them alone: one alone, a run that fills a block
    // of four whatever the row's start, and one that fills a block of eight.
    picture[3] &= 0x00ffffff;
    for (int x = 12; x < 19; ++x) picture[static_cast<std::size_t>(x)] &= 0x00ffffff;
    for (int x = 22; x < 37; ++x) picture[static_cast<std::size_t>(x)] &= 0x00ffffff;
    picture[4] |= 0xff000000;  // opaque
    const SDL_Color tints[] = {{255, 255, 255, 255}, {40, 200, 120, 255}, {255, 90, 10, 77}, {0, 0, 0, 0}};
    for (const SDL_Color& tint : tints)
        for (int start = 0; start < 8; ++start)
            for (int count = 0; start + count <= static_cast<int>(picture.size()); ++count) {
                std::vector<Uint32> row = under;
                BlendTintedRow(picture.data() + start, row.data() + start, count, tint);
                for (int x = 0; x < static_cast<int>(row.size()); ++x) {
                    const bool inside = x >= start && x < start + count;
                    ASSERT_EQ(row[x], inside ? BlendTintedPixel(picture[x], under[x], tint) : under[x])
                        << "start " << start << ", count " << count << ", pixel " << x;
                }
            }
    for (std::size_t x = 0; x < picture.size(); ++x) {
        const SDL_Color tint = tints[x % 4];
        const Uint32 blended = BlendTintedPixel(picture[x], under[x], tint);
        const double alpha = Channel(picture[x], 24) / 255.0 * tint.a / 255.0;
        const Uint8 channelTints[] = {tint.b, tint.g, tint.r};
        for (int k = 0; k < 3; ++k) {
            const double ideal = Channel(picture[x], 8 * k) * channelTints[k] / 255.0 * alpha +
                                 Channel(under[x], 8 * k) * (1 - alpha);
            EXPECT_LE(std::abs(Channel(blended, 8 * k) - ideal), 1.0) << "pixel " << x << ", channel " << k;
        }
        if (alpha == 0) {
            EXPECT_EQ(blended, under[x]);
        }
    }
}

Uint32& PixelAt(SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

// A stamped picture with transparent rims (left, right and a whole row), partly outside the clip,
// leaves the target as blending each of its pixels would.
TEST(PixelBlendTest, AStampBlendsEveryPixelInsideTheClipAndNoneOutside) {
    auto target = OffscreenTarget::Create(40, 30);
    ASSERT_TRUE(target);
    SDL_Surface& canvas = *target->pixels();
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x)
            PixelAt(canvas, x, y) = 0xff000000u | static_cast<Uint32>(x * 6 << 8 | y * 8);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(pixels);
    for (int y = 0; y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x) {
            const bool shown = y != 2 && x >= y / 2 && x < pixels->w - y / 3;
            PixelAt(*pixels, x, y) =
                shown ? static_cast<Uint32>((40 + 30 * x) << 24 | (25 * y) << 16 | 0x4080) : 0x00ffffffu;
        }
    std::vector<Uint32> under(static_cast<std::size_t>(canvas.w * canvas.h));
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x)
            under[static_cast<std::size_t>(y * canvas.w + x)] = PixelAt(canvas, x, y);
    const StampPicture picture(pixels);
    Painter painter(target->renderer(), &canvas);
    const Rect clip{10, 10, 20, 12};
    painter.SetClip(&clip);
    const Color tint(0.5f, 1, 0.25f, 0.8f);
    painter.Stamp(picture, 6, 17, tint);  // over the clip's left and bottom edges
    const SDL_Color c = ToSdlColor(tint);
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x) {
            const Uint32 was = under[static_cast<std::size_t>(y * canvas.w + x)];
            const bool covered = x >= 6 && x < 15 && y >= 17 && y < 24 && x >= 10 && y < 22;
            const Uint32 expected = covered ? BlendTintedPixel(PixelAt(*pixels, x - 6, y - 17), was, c) : was;
            ASSERT_EQ(PixelAt(canvas, x, y), expected) << x << ", " << y;
        }
}

}  // namespace
}  // namespace engine::sdl
