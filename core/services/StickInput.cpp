/*
 * Reduces analogue stick input to a single direction, or snaps it to a set of angles.
 */
#include "core/services/StickInput.h"

#include "core/Constants.h"
#include "core/Tools.h"

std::pair<Direction, bool> StickInput::GetDirectionFromStickAxes(float h, float v, float threshold) {
    using engine::Mathf::Abs;
    // A perfect diagonal counts as horizontal; the larger axis must exceed the threshold, not just
    // reach it.
    if (Abs(h) >= Abs(v)) {
        if (Abs(h) > threshold) return {h > 0 ? Direction::Right : Direction::Left, true};
    } else if (Abs(v) > threshold) {
        return {v > 0 ? Direction::Up : Direction::Down, true};
    }
    // The false flag marks this Right as a mere filler.
    return {Direction::Right, false};
}

engine::Vector2 SnapVec::SnapMoveDirection(engine::Vector2 stick) {
    const int cardinality =
        engine::Mathf::RoundToInt(Constants::GetControlFloat(ControlPrefs::FreemoveCardinality));
    // A centred stick has no angle to snap.
    if (cardinality <= 0 || stick.sqrMagnitude() == 0) return stick;
    const float angle =
        cardinality < 7 ? Tools::SnapVecToAngle(stick, FourAngles) : Tools::SnapVecToAngle(stick, EightAngles);
    // Only the angle is passed on, so the stick's magnitude is lost once snapped.
    return Tools::NormalVectorFromAngle(angle);
}
