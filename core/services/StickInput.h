#pragma once
// Stick maths shared by the input subsystem and the characters' free movement.

#include <array>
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

    // Degrees from +x, counter-clockwise; both ends of the circle, so that a stick just short of
    // 180 or -180 finds its neighbour. Of two equally near, the earlier wins.
    static constexpr std::array<float, 5> FourAngles{0, 90, 180, -90, -180};
    static constexpr std::array<float, 9> EightAngles{0, 45, 90, 135, 180, -45, -90, -135, -180};

    // With the rounded FreemoveCardinality preference at 0 or less the stick unchanged; otherwise
    // the unit vector at the nearest of 0, +-90 and +-180 degrees (below 7) or of the multiples of
    // 45 degrees (7 and above). A stick at rest stays at rest.
    static engine::Vector2 SnapMoveDirection(engine::Vector2 stick);
};
