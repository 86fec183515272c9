#include "engine/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Keeps the presentation stream's sequence apart from the simulation's for the same seed.
constexpr std::uint64_t kFxSeedSalt = 0x5DEECE66Dull;

}  // namespace

void RandomStream::InitState(std::uint64_t seed) {
    std::uint64_t mix = seed;
    std::uint64_t a = SplitMix64(mix);
    std::uint64_t b = SplitMix64(mix);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // splitmix64 never gives an all-zero state from two draws in practice, but the generator
    // must never be left stuck at zero.
    if (state_ == std::array<std::uint32_t, 4>{}) state_[0] = 1;
}

std::uint32_t RandomStream::NextUInt() {
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejecting the low end of the 32-bit range removes the modulo bias.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r;
    do {
        r = NextUInt();
    } while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float RandomStream::value() {
    constexpr float kScale = 1.0f / 16777215.0f;  // 24 bits onto [0, 1], both ends reachable
    return static_cast<float>(NextUInt() >> 8) * kScale;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 RandomStream::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

RandomStream& Random::Sim() {
    static RandomStream stream(0);
    return stream;
}

RandomStream& Random::Fx() {
    static RandomStream stream(kFxSeedSalt);
    return stream;
}

void Random::RestartFx() {
    Fx().InitState(kFxSeedSalt);
}

void Random::InitState(std::uint64_t seed) {
    Sim().InitState(seed);
    Fx().InitState(seed ^ kFxSeedSalt);
}

}  // namespace engine
