#pragma once
// A gamepad driven by one keyboard input's binds, so that one or two people can play on one
// keyboard through the pad path. The direction keys are the d-pad (the newest press wins) and,
// under free movement, the left stick as well, so two keys held make a diagonal; the turning keys
// are the right stick and, under EightButton, the face buttons (Down on the bottom one); action is
// the bottom face button and hold the right trigger.

#include <array>

#include "input/InputPad.h"

class VirtualPad {
public:
    explicit VirtualPad(int inputnum);

    int inputnum() const { return inputnum_; }
    // Reads this frame's keys; once per frame, with the frame's unscaled duration.
    void Refresh(float unscaledDelta);
    const InputPad& pad() const { return pad_; }

private:
    int inputnum_;
    InputPad pad_;
    // The turning keys in the d-pad's order (Up, Right, Down, Left), for the right stick.
    std::array<engine::ButtonState, 4> turnKeys_{};
    bool idle_ = false;  // the last refresh found every key idle
};
