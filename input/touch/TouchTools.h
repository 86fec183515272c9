#pragma once
// The touch screen's two halves: a new touch on the right half is the action button, touches on
// the left half steer.

#include <vector>

#include "core/Direction.h"
#include "engine/Input.h"
#include "engine/Mathf.h"

struct TouchTools {
    TouchTools() = delete;

    // Right when x lies past half the screen width in whole pixels, otherwise Left.
    static LeftRight isThisOnLeftOrRight(engine::Vector2 pixelpos);
    // This frame's touches for the touch controls. In the menus the mouse's finger is left out:
    // there the pointer clicks what it is on, and a click is no tap on the right half.
    static std::vector<engine::Touch> Touches();
    // Whether this frame's first new touch lies on the right half; when it does, a tap mark
    // shows there. Later new touches of the frame are not looked at.
    static bool HaveTheyTappedRightHandSide();
};
