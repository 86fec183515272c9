#pragma once
// A colour gradient: colour keys over 0..1, blended linearly between neighbours and held flat
// before the first and after the last key. Empty, it is white.

#include <vector>

#include "engine/Mathf.h"

namespace engine {

struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  // in rising time order

    static Gradient Between(const Color& from, const Color& to) { return {{{0, from}, {1, to}}}; }

    Color Evaluate(float t) const;
};

}  // namespace engine
