#pragma once
// Stick maths shared by the input subsystem and the characters' free movement.

#include <utility>

#include "core/Direction.h"
#include "engine/Mathf.h"

struct StickInput {
    StickInput() = delete;

    // The dominant axis (ties go to the horizontal one) beyond +-threshold as a direction and true;
    // (Right, false) when neither axis passes.
    static std::pair<Direction, bool> GetDirectionFromStickAxes(float h, float v, float threshold);
};

struct SnapVec {
    SnapVec() = delete;

    // With the rounded FreemoveCardinality preference at 0 or less the stick unchanged; otherwise
    // the unit vector at the nearest of 0, +-90 and +-180 degrees (below 7) or of the multiples of
    // 45 degrees (7 and above). A stick at rest stays at rest.
    static engine::Vector2 SnapMoveDirection(engine::Vector2 stick);
};
