#include "engine/sdl/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine::sdl {
namespace {

Uint32 Channel(Uint32 pixel, int shift) {
    return (pixel >> shift) & 0xff;
}

// Rows of every length up to a few blocks of pixels, at every start, blend as their pixels do one by
// one, and each pixel is within rounding of blending in real numbers.
TEST(PixelBlendTest, ARowBlendsAsItsPixelsDoAndAsRealNumbersWould) {
    std::srand(5);
    const auto byte = [] { return static_cast<Uint32>(std::rand() % 256); };
    std::vector<Uint32> picture(23), under(23);
    for (Uint32& p : picture) p = byte() << 24 | byte() << 16 | byte() << 8 | byte();
    for (Uint32& p : under) p = byte() << 24 | byte() << 16 | byte() << 8 | byte();
    picture[3] &= 0x00ffffff;  // fully transparent: leaves what is under it alone
    picture[4] |= 0xff000000;  // opaque
    const SDL_Color tints[] = {{255, 255, 255, 255}, {40, 200, 120, 255}, {255, 90, 10, 77}, {0, 0, 0, 0}};
    for (const SDL_Color& tint : tints)
        for (int start = 0; start < 4; ++start)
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

}  // namespace
}  // namespace engine::sdl
