#pragma once
// The touch screen's two halves: a new touch on the right half is the action button, touches on
// the left half steer.

#include "core/Direction.h"
#include "engine/Mathf.h"

struct TouchTools {
    TouchTools() = delete;

    // Right when x lies past half the screen width in whole pixels, otherwise Left.
    static LeftRight isThisOnLeftOrRight(engine::Vector2 pixelpos);
    // Whether this frame's first new touch lies on the right half; when it does, a tap mark
    // shows there. Later new touches of the frame are not looked at.
    static bool HaveTheyTappedRightHandSide();
};
