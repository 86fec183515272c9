#pragma once
// The input service's internal state and event queue, shared by Input.cpp (reading and queueing)
// and InputFrame.cpp (turning the queue into a frame's state). Not for game code: use Input.h.

#include <array>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace engine {

// The input queue's write access to a pad.
class GamepadState {
public:
    static std::vector<ButtonState>& Buttons(Gamepad& pad) { return pad.buttons_; }
    static std::vector<float>& Axes(Gamepad& pad) { return pad.axes_; }
};

namespace input_detail {

enum class EventType {
    Key,
    Text,
    MouseMove,
    Scroll,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    PadConnect,
    PadDisconnect,
    PadButton,
    PadAxis
};

struct Event {
    EventType type = EventType::Key;
    int a = 0;  // key, mouse button, finger or device id
    int b = 0;  // pad button or axis; button count on connect
    int c = 0;  // axis count on connect
    bool down = false;
    float value = 0;
    Vector2 position;
    std::string text;
};

struct TouchRecord {
    Touch touch;
    Vector2 positionAtFrameStart;
};

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kFirstJoystickKey = static_cast<int>(KeyCode::JoystickButton0);

struct InputState {
    std::array<ButtonState, kKeyCount> keys{};
    std::vector<int> keysChanged;  // keys that went down or up this frame, to be reset on the next
    int joystickKeysHeld = 0;      // of the joystick buttons' key codes
    std::string typed;
    Vector2 mouse;
    Vector2 scroll;
    std::vector<TouchRecord> touchRecords;
    std::vector<Touch> touches;
    float dpi = 0;
    bool cursorVisible = true;
    std::vector<Gamepad> pads;
    std::vector<std::string> slotNames;
    std::vector<Event> queue;
    std::vector<Event> applying;  // the frame's events while they are applied (kept for its capacity)

    // What the queue will have made of the mouse, for driving the mouse finger at queue time.
    bool mouseActsAsTouch = false;
    Vector2 queuedMouse;
    bool mouseFingerDown = false;
};

InputState& State();

// Adds an event of that type for control `a`; the caller fills in the rest.
Event& Queue(EventType type, int a = 0);

}  // namespace input_detail
}  // namespace engine
