/*
 * Copies a device's state into plain vectors, so all readers of a frame see the same values, and
 * picks the newest of several held directions.
 */
#include "input/InputPad.h"

#include <algorithm>

// Negative counts become 0 before the cast; as an unsigned size, -1 would ask for an enormous
// vector.
InputPad::InputPad(int buttonCount, int axisCount, bool isVirtual)
    : buttons_(static_cast<std::size_t>(std::max(buttonCount, 0))),
      axes_(static_cast<std::size_t>(std::max(axisCount, 0)), 0.0f),
      virtual_(isVirtual) {}

InputPad InputPad::FromGamepad(const engine::Gamepad& pad) {
    InputPad copy(pad.buttonCount(), pad.axisCount(), false);
    for (int b = 0; b < pad.buttonCount(); ++b)
        copy.buttons_[b] = {pad.GetButton(b), pad.GetButtonDown(b), pad.GetButtonUp(b),
                            pad.GetButtonHeldTime(b)};
    for (int a = 0; a < pad.axisCount(); ++a) copy.axes_[a] = pad.GetAxis(a);
    return copy;
}

bool InputPad::HasAxes(int first, int second) const {
    return first >= 0 && second >= 0 && first < axisCount() && second < axisCount();
}

void InputPad::SetButton(int button, const engine::ButtonState& state) {
    if (button >= 0 && button < buttonCount()) buttons_[button] = state;
}

void InputPad::SetAxis(int axis, float value) {
    if (axis >= 0 && axis < axisCount()) axes_[axis] = value;
}

// The fallback is static because a reference is returned and must outlive the call.
const engine::ButtonState& InputPad::Button(int button) const {
    static const engine::ButtonState released{};
    return button >= 0 && button < buttonCount() ? buttons_[button] : released;
}

std::optional<Direction> MostRecentlyHeld(std::span<const DirectionalButton> buttons) {
    std::optional<Direction> best;
    float bestTime = 0;
    for (const DirectionalButton& button : buttons) {
        if (!button.state.held) continue;
        // The first held button is taken whatever its time, as nothing is below the initial 0.
        // After that, Up held for 0.8 gives way to Right held for 0.2.
        if (!best || button.state.heldTime < bestTime) {
            best = button.dir;
            bestTime = button.state.heldTime;
        }
    }
    return best;
}
