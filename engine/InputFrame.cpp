// Input::BeginFrame: turns the queued events into this frame's state, one change per control.

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "engine/Input.h"
#include "engine/InputState.h"

namespace engine {
namespace input_detail {
namespace {

// One change per control per frame: false when this one has to wait for the next frame.
bool ApplyPress(ButtonState& button, bool down) {
    // Tested before the flags, so a repeated press of a held button is used up and not put back in
    // the queue.
    if (button.held == down) return true;
    // A flag already set means the button changed this frame. Press, release, press queued
    // together therefore show as down on frame 1, up on frame 2 and down on frame 3.
    if (button.down || button.up) return false;
    button.held = down;
    (down ? button.down : button.up) = true;
    // Only a press clears the time. With frames of 0.5 s, a pad button reads 0 when pressed, then
    // 0.5, then 1.0 on the frame it is released, and keeps 1.0 until pressed again.
    if (down) button.heldTime = 0;
    return true;
}

// ApplyPress on a key, remembering it when it changed so that the next frame resets only those.
bool ApplyKey(InputState& state, int key, bool down) {
    ButtonState& button = state.keys[key];
    // Must be worked out before ApplyPress, which changes the very fields it tests. The condition
    // has to match the one there, or keysChanged and joystickKeysHeld drift from the keys.
    const bool changed = button.held != down && !button.down && !button.up;
    if (changed) state.keysChanged.push_back(key);
    if (changed && key >= kFirstJoystickKey) state.joystickKeysHeld += down ? 1 : -1;
    return ApplyPress(button, down);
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

// Returns false when the finger's event has to wait. A begin and an end queued together give Began
// on frame 1 and Ended on frame 2, and StartFrame removes the record on frame 3.
bool ApplyTouch(const Event& event) {
    TouchRecord* record = FindTouch(event.a);
    switch (event.type) {
        case EventType::TouchBegin:
            if (!record) {
                State().touchRecords.push_back(
                    {{event.a, event.position, {}, TouchPhase::Began}, event.position});
                return true;
            }
            // The finger ended this frame and must stay listed as such. By the next frame its
            // record is gone, and this begin makes a new one at the end of the list.
            if (Finished(record->touch)) return false;
            record->touch.position = event.position;  // a repeated begin is a move
            return true;
        case EventType::TouchMove:
            // Moves and ends for a finger that is not down are dropped.
            if (!record) return true;
            if (Finished(record->touch)) return false;
            record->touch.position = event.position;
            return true;
        default:  // TouchEnd, TouchCancel
            if (!record || Finished(record->touch)) return true;
            // Ending now would overwrite Began before the game had seen it.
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
    // Without pads nothing holds them: only joystick keys still held have anything to change.
    if (state.pads.empty() && state.joystickKeysHeld == 0) return;
    // The first kJoystickKeyButtons entries stand for a button on any pad, and block n after them
    // for joystick n. Button 3 of joystick 2 sets entry 3 and entry 2 * kJoystickKeyButtons + 3.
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
    // The result can be ignored: the wanted state is worked out afresh from the pads, so no event
    // needs to be kept.
    for (std::size_t i = 0; i < held.size(); ++i) ApplyKey(state, kFirstJoystickKey + static_cast<int>(i), held[i]);
}

void ConnectPadNow(const Event& event) {
    InputState& state = State();
    // A second connect with the same id changes nothing; the pad keeps its first name and counts.
    if (FindPad(event.a)) return;
    // The first slot freed by DisconnectPadNow is reused, while the pad itself goes to the end of
    // pads. If joystick 1 of two leaves and another pad arrives, index 0 is joystick 2 and index 1
    // is joystick 1, so do not derive one number from the other.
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
    // The slot is emptied but not removed, so the other pads keep their joystick numbers. It must
    // happen before the erase, which invalidates the iterator.
    state.slotNames[pad->joystickNumber() - 1].clear();
    state.pads.erase(pad);
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& event) {
    InputState& state = State();
    switch (event.type) {
        case EventType::Key:
            return ApplyKey(state, event.a, event.down);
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
            // True here means used up: an event for an unknown pad or button would gain nothing by
            // waiting.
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

// The first number keeps the kinds apart: key 5 is {0, 5, 0} and finger 5 is {1, 5, 0}. Types
// without a channel are those Apply accepts at once.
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
    for (int key : state.keysChanged) state.keys[key].down = state.keys[key].up = false;
    state.keysChanged.clear();
    state.typed.clear();
    state.scroll = {};
    // Finished touches must go before the loop below resets phases, or an ended finger would come
    // back as Stationary.
    std::erase_if(state.touchRecords, [](const TouchRecord& r) { return Finished(r.touch); });
    for (TouchRecord& record : state.touchRecords) {
        record.positionAtFrameStart = record.touch.position;
        record.touch.phase = TouchPhase::Stationary;
    }
    for (Gamepad& pad : state.pads) {
        for (ButtonState& button : GamepadState::Buttons(pad)) {
            button.down = button.up = false;
            // Runs before the events are applied, so a button pressed this frame still reads 0.
            if (button.held) button.heldTime += unscaledDeltaTime;
        }
    }
}

void FinishTouches() {
    InputState& state = State();
    state.touches.clear();
    for (TouchRecord& record : state.touchRecords) {
        Touch& touch = record.touch;
        // The net movement counts: a finger that goes from 10 to 14 and back to 10 within a frame
        // stays Stationary. Began, Ended and Canceled are kept even when the position changed.
        touch.deltaPosition = touch.position - record.positionAtFrameStart;
        if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2::zero()) {
            touch.phase = TouchPhase::Moved;
        }
        state.touches.push_back(touch);
    }
}

}  // namespace
}  // namespace input_detail

void Input::BeginFrame(float unscaledDeltaTime) {
    using namespace input_detail;
    InputState& state = State();
    StartFrame(unscaledDeltaTime);
    std::vector<Event>& events = state.applying;
    // Leaves the queue empty but with the other buffer's capacity. Held-back events go in first,
    // so whatever is queued later lines up behind them.
    events.swap(state.queue);
    std::set<Channel> waiting;
    for (Event& event : events) {
        std::optional<Channel> channel = ChannelOf(event);
        // Without this check, the second press of a queued press, release, press would meet a key
        // still held and be used up as a repeat; the release would then leave the key up on the
        // next frame.
        if (channel && waiting.contains(*channel)) {
            state.queue.push_back(std::move(event));
        } else if (!Apply(event)) {
            // Relies on refused events having a channel. An event type that Apply may refuse needs
            // an entry in ChannelOf.
            waiting.insert(*channel);
            state.queue.push_back(std::move(event));
        }
    }
    events.clear();
    // Comes after all events, so joystick key codes change on the same frame as the pad buttons
    // they mirror.
    UpdateJoystickKeys();
    FinishTouches();
}

}  // namespace engine
