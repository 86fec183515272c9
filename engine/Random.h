#pragma once
// Seedable, deterministic random numbers (xoshiro128** seeded through splitmix64), identical on
// every platform and library version. Two streams: Sim() for everything that shapes the match
// (maps, computer players, rules) and Fx() for visuals and sound, so that effects never shift the
// numbers the simulation draws.

#include <array>
#include <cstdint>

#include "engine/Mathf.h"

namespace engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) { InitState(seed); }

    void InitState(std::uint64_t seed);

    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float value();
    // A uniform point in the disc of radius 1.
    Vector2 insideUnitCircle();
    // Raw 32 random bits.
    std::uint32_t NextUInt();

    // Copies carry the state: a saved copy replays the same numbers.
    friend bool operator==(const RandomStream&, const RandomStream&) = default;

private:
    std::array<std::uint32_t, 4> state_{};
};

class Random {
public:
    static RandomStream& Sim();
    static RandomStream& Fx();
    // Reseeds both streams from one seed (each gets its own sequence).
    static void InitState(std::uint64_t seed);
    // Starts the presentation stream over at its first number, whatever drew on it before: a scene
    // that does this as it loads shows the same effects for the same events every time.
    static void RestartFx();
};

}  // namespace engine
