#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace engine {

// The input queue's write access to a pad.
class GamepadState {
public:
    static std::vector<ButtonState>& Buttons(Gamepad& pad) { return pad.buttons_; }
    static std::vector<float>& Axes(Gamepad& pad) { return pad.axes_; }
};

namespace {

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
    std::string typed;
    Vector2 mouse;
    Vector2 scroll;
    std::vector<TouchRecord> touchRecords;
    std::vector<Touch> touches;
    float dpi = 0;
    std::vector<Gamepad> pads;
    std::vector<std::string> slotNames;
    std::vector<Event> queue;

    // What the queue will have made of the mouse, for driving the mouse finger at queue time.
    bool mouseActsAsTouch = false;
    Vector2 queuedMouse;
    bool mouseFingerDown = false;
};

InputState& State() {
    static InputState state;
    return state;
}

const ButtonState kReleased{};

const ButtonState& Key(KeyCode key) {
    int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount ? State().keys[index] : kReleased;
}

// Adds an event of that type for control `a`; the caller fills in the rest.
Event& Queue(EventType type, int a = 0) {
    Event& event = State().queue.emplace_back();
    event.type = type;
    event.a = a;
    return event;
}

// One change per control per frame: false when this one has to wait for the next frame.
bool ApplyPress(ButtonState& button, bool down) {
    if (button.held == down) return true;
    if (button.down || button.up) return false;
    button.held = down;
    (down ? button.down : button.up) = true;
    if (down) button.heldTime = 0;
    return true;
}

TouchRecord* FindTouch(int fingerId) {
    for (TouchRecord& record : State().touchRecords) {
        if (record.touch.fingerId == fingerId) return &record;
    }
    return nullptr;
}

bool Finished(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool ApplyTouch(const Event& event) {
    TouchRecord* record = FindTouch(event.a);
    switch (event.type) {
        case EventType::TouchBegin:
            if (!record) {
                State().touchRecords.push_back(
                    {{event.a, event.position, {}, TouchPhase::Began}, event.position});
                return true;
            }
            if (Finished(record->touch)) return false;
            record->touch.position = event.position;  // a repeated begin is a move
            return true;
        case EventType::TouchMove:
            if (!record) return true;
            if (Finished(record->touch)) return false;
            record->touch.position = event.position;
            return true;
        default:  // TouchEnd, TouchCancel
            if (!record || Finished(record->touch)) return true;
            if (record->touch.phase == TouchPhase::Began) return false;
            record->touch.phase =
                event.type == EventType::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
}

Gamepad* FindPad(int deviceId) {
    for (Gamepad& pad : State().pads) {
        if (pad.deviceId() == deviceId) return &pad;
    }
    return nullptr;
}

// The key codes of joystick buttons follow the pads: joystick n is the pad in slot n - 1.
void UpdateJoystickKeys() {
    InputState& state = State();
    std::array<bool, (kJoysticksWithKeys + 1) * kJoystickKeyButtons> held{};
    for (const Gamepad& pad : state.pads) {
        for (int button = 0; button < std::min(pad.buttonCount(), kJoystickKeyButtons); ++button) {
            if (!pad.GetButton(button)) continue;
            held[button] = true;
            if (pad.joystickNumber() <= kJoysticksWithKeys) {
                held[pad.joystickNumber() * kJoystickKeyButtons + button] = true;
            }
        }
    }
    for (std::size_t i = 0; i < held.size(); ++i) ApplyPress(state.keys[kFirstJoystickKey + i], held[i]);
}

void ConnectPadNow(const Event& event) {
    InputState& state = State();
    if (FindPad(event.a)) return;
    auto freeSlot = std::find(state.slotNames.begin(), state.slotNames.end(), "");
    int slot = static_cast<int>(freeSlot - state.slotNames.begin());
    if (freeSlot == state.slotNames.end()) state.slotNames.emplace_back();
    // A pad without a name still takes its slot.
    state.slotNames[slot] = event.text.empty() ? "Gamepad" : event.text;
    Gamepad pad(event.a, slot + 1, state.slotNames[slot], event.b, event.c);
    state.pads.push_back(std::move(pad));
}

void DisconnectPadNow(int deviceId) {
    InputState& state = State();
    auto pad = std::find_if(state.pads.begin(), state.pads.end(),
                            [&](const Gamepad& p) { return p.deviceId() == deviceId; });
    if (pad == state.pads.end()) return;
    state.slotNames[pad->joystickNumber() - 1].clear();
    state.pads.erase(pad);
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& event) {
    InputState& state = State();
    switch (event.type) {
        case EventType::Key:
            return ApplyPress(state.keys[event.a], event.down);
        case EventType::Text:
            state.typed += event.text;
            return true;
        case EventType::MouseMove:
            state.mouse = event.position;
            return true;
        case EventType::Scroll:
            state.scroll += event.position;
            return true;
        case EventType::TouchBegin:
        case EventType::TouchMove:
        case EventType::TouchEnd:
        case EventType::TouchCancel:
            return ApplyTouch(event);
        case EventType::PadConnect:
            ConnectPadNow(event);
            return true;
        case EventType::PadDisconnect:
            DisconnectPadNow(event.a);
            return true;
        case EventType::PadButton: {
            Gamepad* pad = FindPad(event.a);
            if (!pad || event.b < 0 || event.b >= pad->buttonCount()) return true;
            return ApplyPress(GamepadState::Buttons(*pad)[event.b], event.down);
        }
        case EventType::PadAxis: {
            Gamepad* pad = FindPad(event.a);
            if (!pad || event.b < 0 || event.b >= pad->axisCount()) return true;
            GamepadState::Axes(*pad)[event.b] =
                std::isnan(event.value) ? 0.0f : Mathf::Clamp(event.value, -1.0f, 1.0f);
            return true;
        }
    }
    return true;
}

// Events of one control (a key, a finger, a pad button) stay in order: once one waits, the later
// ones wait behind it.
using Channel = std::tuple<int, int, int>;

std::optional<Channel> ChannelOf(const Event& event) {
    switch (event.type) {
        case EventType::Key:
            return Channel{0, event.a, 0};
        case EventType::TouchBegin:
        case EventType::TouchMove:
        case EventType::TouchEnd:
        case EventType::TouchCancel:
            return Channel{1, event.a, 0};
        case EventType::PadButton:
            return Channel{2, event.a, event.b};
        default:
            return std::nullopt;
    }
}

void StartFrame(float unscaledDeltaTime) {
    InputState& state = State();
    for (ButtonState& key : state.keys) key.down = key.up = false;
    state.typed.clear();
    state.scroll = {};
    std::erase_if(state.touchRecords, [](const TouchRecord& r) { return Finished(r.touch); });
    for (TouchRecord& record : state.touchRecords) {
        record.positionAtFrameStart = record.touch.position;
        record.touch.phase = TouchPhase::Stationary;
    }
    for (Gamepad& pad : state.pads) {
        for (ButtonState& button : GamepadState::Buttons(pad)) {
            button.down = button.up = false;
            if (button.held) button.heldTime += unscaledDeltaTime;
        }
    }
}

void FinishTouches() {
    InputState& state = State();
    state.touches.clear();
    for (TouchRecord& record : state.touchRecords) {
        Touch& touch = record.touch;
        touch.deltaPosition = touch.position - record.positionAtFrameStart;
        if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2::zero()) {
            touch.phase = TouchPhase::Moved;
        }
        state.touches.push_back(touch);
    }
}

}  // namespace

Gamepad::Gamepad(int deviceId, int joystickNumber, std::string name, int buttonCount, int axisCount)
    : deviceId_(deviceId),
      joystickNumber_(joystickNumber),
      name_(std::move(name)),
      buttons_(std::max(0, buttonCount)),
      axes_(std::max(0, axisCount)) {}

const ButtonState& Gamepad::Button(int button) const {
    return button >= 0 && button < buttonCount() ? buttons_[button] : kReleased;
}

void Input::BeginFrame(float unscaledDeltaTime) {
    InputState& state = State();
    StartFrame(unscaledDeltaTime);
    std::vector<Event> events = std::move(state.queue);
    state.queue.clear();
    std::set<Channel> waiting;
    for (Event& event : events) {
        std::optional<Channel> channel = ChannelOf(event);
        if (channel && waiting.contains(*channel)) {
            state.queue.push_back(std::move(event));
        } else if (!Apply(event)) {
            waiting.insert(*channel);
            state.queue.push_back(std::move(event));
        }
    }
    UpdateJoystickKeys();
    FinishTouches();
}

bool Input::GetKey(KeyCode key) {
    return Key(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    return Key(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return Key(key).up;
}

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

void Input::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void Input::QueueText(const std::string& utf8) {
    Queue(EventType::Text).text = utf8;
}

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
    if (button != 0 || !state.mouseActsAsTouch || state.mouseFingerDown == down) return;
    state.mouseFingerDown = down;
    down ? BeginTouch(kMouseFingerId, state.queuedMouse) : EndTouch(kMouseFingerId);
}

void Input::ScrollMouse(Vector2 delta) {
    Queue(EventType::Scroll).position = delta;
}

void Input::SetMouseActsAsTouch(bool enabled) {
    InputState& state = State();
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

void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
