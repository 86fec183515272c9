#include "engine/sdl/PixelBlend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// x * y / 255, rounded, for bytes.
Uint32 Times255ths(Uint32 x, Uint32 y) {
    const Uint32 t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Both 16-bit halves (each at most 255 * 255) over 255, rounded, back in the low byte of each.
Uint32 PairOver255(Uint32 pair) {
    pair += 0x00800080;
    return ((pair + ((pair >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

#ifdef __SSE2__
// Each 16-bit lane (at most 255 * 255) over 255, rounded.
__m128i LanesOver255(__m128i lanes) {
    lanes = _mm_add_epi16(lanes, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), 8);
}

// Two pixels in 16-bit lanes (blue, green, red, alpha each), blended as BlendTintedPixel does.
__m128i BlendTwo(__m128i in, __m128i under, __m128i tint) {
    const __m128i tinted = LanesOver255(_mm_mullo_epi16(in, tint));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xff), 0xff);
    // The alpha lane takes 255 * alpha, so that it comes out as alpha + under's * keep / 255.
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colours = _mm_or_si128(_mm_andnot_si128(alphaLane, tinted), alphaLane);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return LanesOver255(_mm_add_epi16(_mm_mullo_epi16(colours, alpha), _mm_mullo_epi16(under, keep)));
}
#endif

}  // namespace

Uint32 BlendTintedPixel(Uint32 in, Uint32 under, SDL_Color tint) {
    // Alpha in the top byte, then red, green and blue.
    const Uint32 a = Times255ths(in >> 24, tint.a);
    const Uint32 red = Times255ths((in >> 16) & 0xff, tint.r), green = Times255ths((in >> 8) & 0xff, tint.g),
                 blue = Times255ths(in & 0xff, tint.b);
    const Uint32 keep = 255 - a;
    // Two channels at a time, each in 16 bits: red and blue, then green and alpha.
    const Uint32 redBlue = (red << 16 | blue) * a + (under & 0x00ff00ff) * keep;
    const Uint32 greenAlpha = (255u << 16 | green) * a + ((under >> 8) & 0x00ff00ff) * keep;
    return PairOver255(redBlue) | PairOver255(greenAlpha) << 8;
}

void BlendTintedRow(const Uint32* in, Uint32* out, int count, SDL_Color tint) {
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time; a pixel's bytes lie blue first in memory.
    const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        // Four fully transparent pixels (a large picture's empty middle) leave the target alone.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(source, 24), zero)) == 0xffff) continue;
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i low = BlendTwo(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero), tints);
        const __m128i high =
            BlendTwo(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero), tints);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) out[x] = BlendTintedPixel(in[x], out[x], tint);
}

}  // namespace engine::sdl
