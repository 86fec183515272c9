/*
 * Splits stick input into a direction, as StickInput decides it, or a unit vector with its length.
 */
#include "input/StickTools.h"

#include "core/services/StickInput.h"

std::pair<Direction, bool> StickTools::GetDirectionFromStickAxes(float horz, float vert, float threshold) {
    return StickInput::GetDirectionFromStickAxes(horz, vert, threshold);
}

std::pair<engine::Vector2, float> StickTools::MinMaxStickVecForFreeMove(engine::Vector2 stickvec, float min,
                                                                        float max) {
    (void)min, (void)max;
    const float length = stickvec.magnitude();
    // Guards the division below; a stick at (0.3, 0.4) gives (0.6, 0.8) and 0.5.
    if (length == 0) return {engine::Vector2::zero(), 0.0f};
    return {stickvec / length, length};
}
