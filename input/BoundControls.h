#pragma once
// The controls a keyboard input can bind, their directions and their display names. Right comes
// before Left here (the order of the saved key binds), unlike Direction.

#include <string>

#include "core/Direction.h"

enum class BoundControls : int {
    Up = 0,
    Down = 1,
    Right = 2,
    Left = 3,
    Action = 4,
    Hold = 5,
    Up2 = 6,
    Down2 = 7,
    Right2 = 8,
    Left2 = 9,
};

inline constexpr int kBoundControlCount = 10;

struct BoundControlTools {
    // The four first direction controls and their directions; any other control gives Up.
    static Direction BoundControlToDirection(BoundControls control);
    static BoundControls DirectionToControl(Direction dir);
    // The second direction control (the turning keys) of a direction.
    static BoundControls DirectionToSecondControl(Direction dir);
    // "Up", "Hold", "Turn Left"... in the current language.
    static std::string ControlToString(BoundControls control);
};
