#pragma once
// Easing curves: a map from a time ratio (0 to 1) to an applied ratio, which may overshoot.

#include <functional>

namespace engine {

using EasingCurve = std::function<float(float)>;

namespace easing {

inline float Linear(float t) { return t; }
// Starts and ends at rest: 0 at 0, 1 at 1, flat at both ends.
float EaseInOut(float t);

}  // namespace easing

}  // namespace engine
