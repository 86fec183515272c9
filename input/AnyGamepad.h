#pragma once
// Questions about all connected (real) gamepads at once, for noticing that someone picked one up.

struct AnyGamepad {
    AnyGamepad() = delete;

    // Some pad's left stick is pushed beyond the move threshold.
    static bool Move();
    // Some pad's trigger is at least at the trigger threshold.
    static bool Triggers();
    // Move or Triggers, or some pad pressed one of its buttons 0 to 6 this frame.
    static bool IsThere();
    // Some pad with a Back button holds it.
    static bool HoldBack();
    // Some pad with a Start button pressed it this frame.
    static bool PressStart();
};
