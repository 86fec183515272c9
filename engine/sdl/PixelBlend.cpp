#include "engine/sdl/PixelBlend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor has AVX2, chosen as the program starts; the build
// itself targets processors without it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BEAMFIELD_BLEND_AVX2 1
#include <immintrin.h>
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

// Four pixels; a pixel's bytes lie blue first in memory.
void BlendFour(const Uint32* in, Uint32* out, __m128i tints) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // Four fully transparent pixels (a large picture's empty middle) leave the target alone.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(source, 24), zero)) == 0xffff) return;
    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    const __m128i low = BlendTwo(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero), tints);
    const __m128i high = BlendTwo(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero), tints);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
}
#endif

#ifdef BEAMFIELD_BLEND_AVX2
const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

// LanesOver255 and BlendTwo on four pixels at once: the same arithmetic in each 128-bit half.
__attribute__((target("avx2"))) __m256i LanesOver255(__m256i lanes) {
    lanes = _mm256_add_epi16(lanes, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(lanes, _mm256_srli_epi16(lanes, 8)), 8);
}

__attribute__((target("avx2"))) __m256i BlendFourLanes(__m256i in, __m256i under, __m256i tint) {
    const __m256i tinted = LanesOver255(_mm256_mullo_epi16(in, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(tinted, 0xff), 0xff);
    const __m256i alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i colours = _mm256_or_si256(_mm256_andnot_si256(alphaLane, tinted), alphaLane);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return LanesOver255(_mm256_add_epi16(_mm256_mullo_epi16(colours, alpha), _mm256_mullo_epi16(under, keep)));
}

// The row's whole blocks of eight; returns how many pixels they were.
__attribute__((target("avx2"))) int BlendEights(const Uint32* in, Uint32* out, int count, const Uint16* lanes) {
    const __m256i tints = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(source, 24), zero)) == -1) continue;
        const __m256i target = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
        // Unpacking and packing both work within each half, so the pixels come back in order.
        const __m256i low =
            BlendFourLanes(_mm256_unpacklo_epi8(source, zero), _mm256_unpacklo_epi8(target, zero), tints);
        const __m256i high =
            BlendFourLanes(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(target, zero), tints);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(low, high));
    }
    return x;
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

TintedRowBlender::TintedRowBlender(SDL_Color tint) : tint_(tint) {
    for (int pixel = 0; pixel < 4; ++pixel) {
        Uint16* lanes = lanes_ + 4 * pixel;
        lanes[0] = tint.b, lanes[1] = tint.g, lanes[2] = tint.r, lanes[3] = tint.a;
    }
}

void TintedRowBlender::Blend(const Uint32* in, Uint32* out, int count) const {
    int x = 0;
#ifdef BEAMFIELD_BLEND_AVX2
    if (kHasAvx2) x = BlendEights(in, out, count, lanes_);
#endif
#ifdef __SSE2__
    const __m128i tints = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes_));
    for (; x + 4 <= count; x += 4) BlendFour(in + x, out + x, tints);
#endif
    for (; x < count; ++x) out[x] = BlendTintedPixel(in[x], out[x], tint_);
}

void BlendTintedRow(const Uint32* in, Uint32* out, int count, SDL_Color tint) {
    TintedRowBlender(tint).Blend(in, out, count);
}

}  // namespace engine::sdl
