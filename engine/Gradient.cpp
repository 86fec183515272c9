/*
 * Finds a colour by scanning the keys for the first one at or after t.
 */
#include "engine/Gradient.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& before = keys[i - 1];
        const Key& after = keys[i];
        if (t > after.time) continue;
        const float span = after.time - before.time;
        // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
        return span > 0 ? Color::Lerp(before.color, after.color, (t - before.time) / span) : after.color;
    }
    return keys.back().color;
}

}  // namespace engine
