/*
 * Turns elapsed time into a ratio and fixes the two ends of a move, which callers combine each
 * frame.
 */
#include "engine/TweenPass.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

std::optional<float> PassRatio(float elapsed, float passTime, bool repeat, bool pingpong) {
    // Ends a repeating pass too, and keeps the division below away from zero.
    if (!(passTime > 0)) return std::nullopt;
    const float t = elapsed / passTime;
    if (!repeat) {
        if (elapsed > passTime) return std::nullopt;
        return t;
    }
    // At t = 2.25 the saw gives 0.25; at t = 1.25 the triangle gives 0.75.
    return pingpong ? Mathf::PingPong(t, 1) : t - std::floor(t);
}

void TranslatePath::CaptureOrigin(const Transform& mover) {
    if (origPosSet) return;
    OrigPos = mover.position();
    origPosSet = true;
}

void TranslatePath::CaptureDestination() {
    const GameObject* destination = Destination.get();
    DestPos = destination ? destination->transform().position() : OrigPos + TranslateVec;
    ApplyIgnores();
}

void TranslatePath::ApplyIgnores() {
    if (IgnoreX) DestPos.x = OrigPos.x;
    if (IgnoreY) DestPos.y = OrigPos.y;
    if (IgnoreZ) DestPos.z = OrigPos.z;
}

}  // namespace engine
