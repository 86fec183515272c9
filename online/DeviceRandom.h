#pragma once
// Random draws that differ from device to device: default names, pending match ids and anything
// else two devices must not share. Never the match's seeded streams, which every device running
// the same seed draws alike.

#include <string>
#include <string_view>

struct DeviceRandom {
    DeviceRandom() = delete;

    // A whole number in [min, maxExclusive).
    static int Range(int min, int maxExclusive);
    // `count` characters drawn from `choices`.
    static std::string Chars(std::size_t count, std::string_view choices);
};
