#pragma once
// One gamepad as the input manager reads it in a frame: a copy of a real pad's state, or a virtual
// pad made from keyboard binds. Indices follow the engine's gamepad numbering; a button or axis
// the pad lacks reads as released / 0.

#include <optional>
#include <span>
#include <vector>

#include "core/Direction.h"

#include "engine/Input.h"

namespace PadLayout {
inline constexpr int BottomFace = 0;  // the action button
inline constexpr int RightFace = 1;
inline constexpr int LeftFace = 2;
inline constexpr int TopFace = 3;
inline constexpr int LeftShoulder = 4;
inline constexpr int RightShoulder = 5;
inline constexpr int Back = 6;
inline constexpr int Start = 7;
inline constexpr int DpadUp = 11;
inline constexpr int DpadRight = 12;
inline constexpr int DpadDown = 13;
inline constexpr int DpadLeft = 14;
inline constexpr int ButtonCount = 15;  // of a virtual pad: faces, shoulders, Back, Start, d-pad

inline constexpr int LeftStickX = 0;
inline constexpr int LeftStickY = 1;
inline constexpr int RightStickX = 2;
inline constexpr int RightStickY = 3;
inline constexpr int LeftTrigger = 4;
inline constexpr int RightTrigger = 5;
inline constexpr int AxisCount = 6;
}  // namespace PadLayout

class InputPad {
public:
    InputPad() = default;
    InputPad(int buttonCount, int axisCount, bool isVirtual);
    static InputPad FromGamepad(const engine::Gamepad& pad);

    // Made from keys rather than a device.
    bool IsVirtual() const { return virtual_; }
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int axisCount() const { return static_cast<int>(axes_.size()); }
    bool HasAxes(int first, int second) const;

    bool GetButton(int button) const { return Button(button).held; }
    bool GetButtonDown(int button) const { return Button(button).down; }
    bool GetButtonUp(int button) const { return Button(button).up; }
    float GetButtonHeldTime(int button) const { return Button(button).heldTime; }
    float GetAxis(int axis) const { return axis >= 0 && axis < axisCount() ? axes_[axis] : 0.0f; }
    const engine::ButtonState& Button(int button) const;

    // Ignored for indices the pad lacks.
    void SetButton(int button, const engine::ButtonState& state);
    void SetAxis(int axis, float value);

private:
    std::vector<engine::ButtonState> buttons_;
    std::vector<float> axes_;
    bool virtual_ = false;
};

struct DirectionalButton {
    Direction dir;
    engine::ButtonState state;
};

// Of the held buttons, the one held for the shortest time, so the newest press decides while
// several are held; an exact tie goes to the earlier one in the list.
std::optional<Direction> MostRecentlyHeld(std::span<const DirectionalButton> buttons);
