/*
 * Computes the smoothstep curve on clamped t: 0.25 gives 0.15625.
 */
#include "engine/Easing.h"

#include "engine/Mathf.h"

namespace engine::easing {

float EaseInOut(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace engine::easing
