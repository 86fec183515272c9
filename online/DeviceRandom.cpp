/*
 * Draws numbers and text from one process-wide generator, seeded on first use from the platform's
 * random device; Chars picks each character through Range.
 */
#include "online/DeviceRandom.h"

#include <random>

namespace {

std::mt19937_64& Source() {
    static std::mt19937_64 source = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return source;
}

}  // namespace

int DeviceRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Source());
}

std::string DeviceRandom::Chars(std::size_t count, std::string_view choices) {
    std::string text;
    if (choices.empty()) return text;
    for (std::size_t i = 0; i < count; ++i) text.push_back(choices[std::size_t(Range(0, int(choices.size())))]);
    return text;
}
