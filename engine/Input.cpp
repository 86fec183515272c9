/*
 * Answers the game's input queries from one shared InputState and collects new input for later.
 * Most entry points append an event to the state's queue, so a press queued now shows in
 * GetKeyDown only after the next BeginFrame. Display density and cursor visibility skip the queue
 * and change at once. The mouse finger is worked out at queue time: mouse calls add touch events
 * next to the mouse's own, guided by fields that run ahead of the visible state.
 */
#include "engine/Input.h"

#include <algorithm>
#include <utility>

#include "engine/InputState.h"

namespace engine {
namespace input_detail {

// Built on the first call, so it does not depend on the order in which static objects are set up.
// No lock guards it, so queueing and reading must not overlap on different threads.
InputState& State() {
    static InputState state;
    return state;
}

// The reference points into the queue vector, which the next Queue call may reallocate. Callers
// fill in the event before they queue another.
Event& Queue(EventType type, int a) {
    Event& event = State().queue.emplace_back();
    event.type = type;
    event.a = a;
    return event;
}

}  // namespace input_detail

using namespace input_detail;

namespace {

// Handed out by reference for codes and buttons out of range, so it must have static lifetime.
const ButtonState kReleased{};

const ButtonState& Key(KeyCode key) {
    int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount ? State().keys[index] : kReleased;
}

}  // namespace

// Negative counts become 0; converted to a vector's unsigned size they would ask for an enormous
// allocation.
Gamepad::Gamepad(int deviceId, int joystickNumber, std::string name, int buttonCount, int axisCount)
    : deviceId_(deviceId),
      joystickNumber_(joystickNumber),
      name_(std::move(name)),
      buttons_(std::max(0, buttonCount)),
      axes_(std::max(0, axisCount)) {}

const ButtonState& Gamepad::Button(int button) const {
    return button >= 0 && button < buttonCount() ? buttons_[button] : kReleased;
}

bool Input::GetKey(KeyCode key) {
    return Key(key).held;
}
const ButtonState& Input::GetKeyState(KeyCode key) {
    return Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Key(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return Key(key).up;
}

// The scan stops before kFirstJoystickKey, so a held pad button does not count here.
bool Input::anyKey() {
    const auto& keys = State().keys;
    return std::any_of(keys.begin(), keys.begin() + kFirstJoystickKey,
                       [](const ButtonState& k) { return k.held; });
}

bool Input::anyKeyDown() {
    const auto& keys = State().keys;
    return std::any_of(keys.begin(), keys.begin() + kFirstJoystickKey,
                       [](const ButtonState& k) { return k.down; });
}

const std::string& Input::inputString() {
    return State().typed;
}

Vector2 Input::mousePosition() {
    return State().mouse;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtonCount && GetKey(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtonCount && GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtonCount && GetKeyUp(MouseButtonKey(button));
}

Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

const Touch& Input::GetTouch(int index) {
    static const Touch kNoTouch{-1, {}, {}, TouchPhase::Canceled};
    const auto& touches = State().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : kNoTouch;
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

float Input::dpi() {
    return State().dpi;
}

const std::vector<Gamepad>& Input::gamepads() {
    return State().pads;
}

// The pointer goes into the pads vector, whose elements move when BeginFrame connects or
// disconnects a pad. Look the pad up again each frame instead of keeping it.
const Gamepad* Input::GetGamepad(int index) {
    const auto& pads = State().pads;
    return index >= 0 && index < static_cast<int>(pads.size()) ? &pads[index] : nullptr;
}

std::vector<std::string> Input::GetJoystickNames() {
    return State().slotNames;
}

void Input::QueueKey(KeyCode key, bool down) {
    int index = static_cast<int>(key);
    // Joystick button codes follow the pads; they are not keys of their own.
    if (index <= 0 || index >= kFirstJoystickKey) return;
    Queue(EventType::Key, index).down = down;
}

// Both events enter the same queue. If the key was up, the press sets its down flag, which makes
// ApplyPress hold the release back for one frame.
void Input::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void Input::QueueText(const std::string& utf8) {
    Queue(EventType::Text).text = utf8;
}

// queuedMouse changes at once, so a button press queued right after this begins the mouse finger
// at the new position, while mousePosition() still returns the old one.
void Input::SetMousePosition(Vector2 position) {
    InputState& state = State();
    state.queuedMouse = position;
    Queue(EventType::MouseMove).position = position;
    if (state.mouseFingerDown) MoveTouch(kMouseFingerId, position);
}

void Input::QueueMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtonCount) return;
    Queue(EventType::Key, static_cast<int>(MouseButtonKey(button))).down = down;
    InputState& state = State();
    // Comparing with mouseFingerDown drops repeats: a second press begins no second touch, and a
    // release without a begun finger ends nothing.
    if (button != 0 || !state.mouseActsAsTouch || state.mouseFingerDown == down) return;
    state.mouseFingerDown = down;
    down ? BeginTouch(kMouseFingerId, state.queuedMouse) : EndTouch(kMouseFingerId);
}

void Input::ScrollMouse(Vector2 delta) {
    Queue(EventType::Scroll).position = delta;
}

void Input::SetMouseActsAsTouch(bool enabled) {
    InputState& state = State();
    // Once the mode is off, QueueMouseButton ignores the release for touches, so a finger still
    // down has to be cancelled here or it would stay listed.
    if (!enabled && state.mouseFingerDown) {
        state.mouseFingerDown = false;
        CancelTouch(kMouseFingerId);
    }
    state.mouseActsAsTouch = enabled;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    Queue(EventType::TouchBegin, fingerId).position = position;
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    Queue(EventType::TouchMove, fingerId).position = position;
}
void Input::EndTouch(int fingerId) {
    Queue(EventType::TouchEnd, fingerId);
}
void Input::CancelTouch(int fingerId) {
    Queue(EventType::TouchCancel, fingerId);
}

void Input::SetDpi(float dotsPerInch) {
    State().dpi = dotsPerInch;
}

bool Input::cursorVisible() {
    return State().cursorVisible;
}
void Input::SetCursorVisible(bool visible) {
    State().cursorVisible = visible;
}

void Input::ConnectPad(int deviceId, const std::string& name, int buttonCount, int axisCount) {
    Event& event = Queue(EventType::PadConnect, deviceId);
    event.b = buttonCount;
    event.c = axisCount;
    event.text = name;
}
void Input::DisconnectPad(int deviceId) {
    Queue(EventType::PadDisconnect, deviceId);
}
void Input::SetPadButton(int deviceId, int button, bool down) {
    Event& event = Queue(EventType::PadButton, deviceId);
    event.b = button;
    event.down = down;
}
void Input::SetPadAxis(int deviceId, int axis, float value) {
    Event& event = Queue(EventType::PadAxis, deviceId);
    event.b = axis;
    event.value = value;
}

// Also drops the pads, the density and the cursor setting, and invalidates references and pointers
// into the old lists.
void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
