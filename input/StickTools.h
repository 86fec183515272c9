#pragma once
// Stick arithmetic of the input manager, shared with the touch controls and free movement.

#include <utility>

#include "core/Direction.h"
#include "engine/Mathf.h"

struct StickTools {
    // The dominant axis beyond +-threshold (ties go to the horizontal one, a value exactly at the
    // threshold gives none) as a direction and true; (Right, false) otherwise.
    static std::pair<Direction, bool> GetDirectionFromStickAxes(float horz, float vert, float threshold);
    // The unit vector of the stick and its length; (zero, 0) for a stick at rest. min and max take
    // no part.
    static std::pair<engine::Vector2, float> MinMaxStickVecForFreeMove(engine::Vector2 stickvec, float min,
                                                                       float max);
};
