#pragma once
// What the player does, as the game reads it each frame: keys, typed text, mouse, touches, display
// density and gamepads. Platform events (the SDL pump) and scripted events (tests, headless runs)
// go into one queue; BeginFrame, step 1 of every frame, turns the queue into this frame's state.
//
// Down and up flags last exactly one frame. A control changes at most once per frame: a key
// pressed and released between two frames is down on one frame and up on the next, so code that
// checks "went down, else went up" sees both.
//
// Positions are screen pixels with the origin at the bottom left and y up.

#include <string>
#include <vector>

#include "engine/KeyCodes.h"
#include "engine/Mathf.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame; zero on the frame the touch began.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct ButtonState {
    bool held = false;
    bool down = false;   // went down this frame
    bool up = false;     // went up this frame
    float heldTime = 0;  // gamepads: seconds since it went down (0 on that frame)
};

// One gamepad in the game's numbering: buttons 0-3 faces (bottom, right, left, top), 4-5 shoulders,
// 6 Back, 7 Start, 11-14 d-pad up, right, down, left; axes 0-1 left stick, 2-3 right stick (-1..1,
// up and right positive), 4-5 left and right trigger (0..1). A button or axis the pad does not have
// reads as released / 0.
class Gamepad {
public:
    Gamepad(int deviceId, int joystickNumber, std::string name, int buttonCount, int axisCount);

    int deviceId() const { return deviceId_; }
    // 1-based slot among the joystick names; joystick n's buttons are also the key codes
    // JoystickButtonKey(n, button).
    int joystickNumber() const { return joystickNumber_; }
    const std::string& name() const { return name_; }
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int axisCount() const { return static_cast<int>(axes_.size()); }

    bool GetButton(int button) const { return Button(button).held; }
    bool GetButtonDown(int button) const { return Button(button).down; }
    bool GetButtonUp(int button) const { return Button(button).up; }
    float GetButtonHeldTime(int button) const { return Button(button).heldTime; }
    float GetAxis(int axis) const { return axis >= 0 && axis < axisCount() ? axes_[axis] : 0.0f; }

private:
    friend class GamepadState;
    const ButtonState& Button(int button) const;

    int deviceId_;
    int joystickNumber_;
    std::string name_;
    std::vector<ButtonState> buttons_;
    std::vector<float> axes_;
};

class Input {
public:
    // Step 1 of the frame: applies the queued events and ages held gamepad buttons.
    static void BeginFrame(float unscaledDeltaTime);

    // Keys (mouse buttons and joystick buttons have key codes too).
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // All three at once (heldTime stays 0 for keys); released for a code out of range.
    static const ButtonState& GetKeyState(KeyCode key);
    // Some keyboard key or mouse button is held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame, UTF-8.
    static const std::string& inputString();

    // Mouse: button 0 primary, 1 secondary, 2 middle.
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel movement this frame (y > 0: away from the user).
    static Vector2 mouseScrollDelta();

    // Touches in the order they began; an ended touch is listed on its last frame with phase Ended.
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Display density in dots per inch; 0 when the platform does not know.
    static float dpi();

    // Whether the platform draws its mouse cursor; scenes with their own pointer hide it.
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);

    // Connected gamepads, indexed from 0 in connection order; indices close up when one leaves.
    static const std::vector<Gamepad>& gamepads();
    static const Gamepad* GetGamepad(int index);
    // Names by joystick number - 1; a slot whose pad left keeps an empty name until reused.
    static std::vector<std::string> GetJoystickNames();

    // Event entry points for the platform pump and for scripts; they take effect at the next
    // BeginFrame (SetDpi at once).
    static void QueueKey(KeyCode key, bool down);
    static void PressKey(KeyCode key) { QueueKey(key, true); }
    static void ReleaseKey(KeyCode key) { QueueKey(key, false); }
    // Down on the next frame, up on the one after.
    static void TapKey(KeyCode key);
    static void QueueText(const std::string& utf8);

    static void SetMousePosition(Vector2 position);
    static void QueueMouseButton(int button, bool down);
    static void PressMouseButton(int button) { QueueMouseButton(button, true); }
    static void ReleaseMouseButton(int button) { QueueMouseButton(button, false); }
    static void ScrollMouse(Vector2 delta);
    // The mouse drives finger kMouseFingerId while the primary button is held (for machines
    // without a touch screen).
    static void SetMouseActsAsTouch(bool enabled);
    static constexpr int kMouseFingerId = 0;

    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    static void SetDpi(float dotsPerInch);

    // deviceId is the caller's own stable id (the platform's instance id; tests use 0, 1, ...).
    static void ConnectPad(int deviceId, const std::string& name, int buttonCount = 20, int axisCount = 6);
    static void DisconnectPad(int deviceId);
    static void SetPadButton(int deviceId, int button, bool down);
    static void SetPadAxis(int deviceId, int axis, float value);

    // Forgets all state and queued events (tests).
    static void Reset();
};

}  // namespace engine
