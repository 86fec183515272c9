/*
 * Turns one JSON step into a DeviceStep, replays it through Input, and writes it back as JSON.
 * Parsing picks the kind from the fields present, in a fixed order, and fills only the members
 * that this kind uses; Queue and ToJson then switch on the kind and read the same members.
 * Positions stay in window pixels throughout and are flipped to screen points only when queued, so
 * ToJson returns what the script wrote. The name tables serve both directions, which ties their
 * order to the numbers stored in the step.
 */
#include "engine/DeviceStep.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/KeyNames.h"
#include "engine/Screen.h"

namespace engine {
namespace {

// Scripted pads take device ids far from the platform's own instance ids.
constexpr int kScriptedPadIds = 1 << 20;
constexpr const char* kDeviceKeys[] = {"key", "text", "mouse", "button", "wheel", "pad", "finger"};
// The position in this table is the button number passed to Input, so the order must stay.
constexpr const char* kMouseButtons[] = {"Left", "Right", "Middle"};
// Same order as FingerPhase: parsing casts an index to the enum and ToJson casts it back.
constexpr const char* kFingerPhases[] = {"Down", "Move", "Up"};

bool Fail(std::string& error, const std::string& why) {
    error = why;
    return false;
}

// The pointer refers into the step and is valid only as long as the step is.
const Json* Field(const Json& step, const char* key) {
    const auto found = step.find(key);
    return found == step.end() ? nullptr : &*found;
}

bool ReadWhole(const Json& step, const char* key, int low, int high, int& out, std::string& error) {
    const Json* field = Field(step, key);
    // The range is checked on the long long, before narrowing, so that a huge number is refused
    // and not wrapped into range: 4294967297 cut to 32 bits would pass as 1. A number written as
    // 1.0 is refused too, as it is not an integer in JSON.
    if (!field || !field->is_number_integer() || field->get<long long>() < low || field->get<long long>() > high)
        return Fail(error, std::string("needs a whole \"") + key + "\" from " + std::to_string(low) + " to " +
                               std::to_string(high));
    out = static_cast<int>(field->get<long long>());
    return true;
}

// Leaves out untouched on failure and sets no error text, so a caller can try another form or word
// the message itself.
bool ReadNumber(const Json& field, float bound, float& out) {
    if (!field.is_number()) return false;
    const double value = field.get<double>();
    if (!std::isfinite(value) || std::abs(value) > bound) return false;
    out = static_cast<float>(value);
    return true;
}

// [x, y] within the bound.
bool ReadPoint(const Json& field, float bound, Vector2& out) {
    return field.is_array() && field.size() == 2 && ReadNumber(field[0], bound, out.x) &&
           ReadNumber(field[1], bound, out.y);
}

// The "do" of a press: Press / Release, or the one word for both.
bool ReadPress(const Json& step, const char* both, DeviceStep::Press& out, std::string& error) {
    const Json* field = Field(step, "do");
    const std::string verb = field && field->is_string() ? field->get<std::string>() : "";
    if (verb == "Press") out = DeviceStep::Press::Down;
    else if (verb == "Release") out = DeviceStep::Press::Up;
    else if (verb == both) out = DeviceStep::Press::Both;
    else return Fail(error, std::string("needs a \"do\": Press, Release or ") + both);
    return true;
}

// A missing field, one that is not a string and an unknown name all give -1. Case counts: "left"
// does not match "Left".
template <std::size_t N>
int IndexOf(const char* const (&names)[N], const Json* field) {
    if (!field || !field->is_string()) return -1;
    for (std::size_t i = 0; i < N; ++i)
        if (field->get<std::string>() == names[i]) return static_cast<int>(i);
    return -1;
}

const char* PressVerb(DeviceStep::Press press, const char* both) {
    return press == DeviceStep::Press::Down ? "Press" : press == DeviceStep::Press::Up ? "Release" : both;
}

// Down queues true, Up queues false, and Both queues true and then false, in that order, so that
// the press comes before its release.
void QueuePress(DeviceStep::Press press, const auto& queue) {
    if (press != DeviceStep::Press::Up) queue(true);
    if (press != DeviceStep::Press::Down) queue(false);
}

// Only y changes: at a screen height of 720, window y 100 becomes 620.
Vector2 ScreenPoint(Vector2 windowPixel) {
    return {windowPixel.x, static_cast<float>(Screen::height()) - windowPixel.y};
}

// The first matching field decides the kind and other fields are ignored. On failure out may be
// partly filled, so it must not be used.
bool ParseInto(const Json& step, DeviceStep& out, std::string& error) {
    if (const Json* key = Field(step, "key")) {
        const auto code = key->is_string() ? KeyNames::Parse(key->get<std::string>()) : std::nullopt;
        if (!code) return Fail(error, "\"key\" needs a key name such as \"A\", \"Delete\" or \"LeftShift\"");
        out.kind = DeviceStep::Kind::Key;
        out.key = *code;
        return ReadPress(step, "Tap", out.press, error);
    }
    if (const Json* text = Field(step, "text")) {
        // The limit counts bytes, not characters, so text outside ASCII reaches it sooner.
        if (!text->is_string() || text->get<std::string>().size() > DeviceStep::MaxText)
            return Fail(error, "\"text\" needs a text of at most 1024 bytes");
        out.kind = DeviceStep::Kind::Text;
        out.text = text->get<std::string>();
        return true;
    }
    // Tested before the mouse because both use "button": with "pad" it is a number, without it a
    // mouse button's name.
    if (Field(step, "pad")) {
        if (!ReadWhole(step, "pad", 1, DeviceStep::MaxPads, out.pad, error)) return false;
        // A step with both a button and an axis counts as a button press.
        if (Field(step, "button")) {
            out.kind = DeviceStep::Kind::PadButton;
            return ReadWhole(step, "button", 0, 19, out.button, error) && ReadPress(step, "Tap", out.press, error);
        }
        if (Field(step, "axis")) {
            out.kind = DeviceStep::Kind::PadAxis;
            const Json* value = Field(step, "value");
            if (!ReadWhole(step, "axis", 0, 5, out.axis, error)) return false;
            if (!value || !ReadNumber(*value, 1, out.value)) return Fail(error, "needs a \"value\" from -1 to 1");
            return true;
        }
        const Json* verb = Field(step, "do");
        if (verb && verb->is_string() && verb->get<std::string>() == "Disconnect") {
            out.kind = DeviceStep::Kind::PadLeaves;
            return true;
        }
        return Fail(error, "a \"pad\" step needs a \"button\", an \"axis\" or \"do\": \"Disconnect\"");
    }
    if (Field(step, "finger")) {
        if (!ReadWhole(step, "finger", 0, DeviceStep::MaxFingers - 1, out.finger, error)) return false;
        const int phase = IndexOf(kFingerPhases, Field(step, "do"));
        if (phase < 0) return Fail(error, "a \"finger\" step needs a \"do\": Down, Move or Up");
        out.kind = DeviceStep::Kind::Finger;
        out.phase = static_cast<DeviceStep::FingerPhase>(phase);
        const Json* at = Field(step, "at");
        out.hasPosition = at != nullptr;
        // Only a lifted finger may leave out its position; it then ends where it last was.
        if (out.phase != DeviceStep::FingerPhase::Up && !at)
            return Fail(error, "a finger going down or moving needs \"at\": [x, y]");
        if (at && !ReadPoint(*at, DeviceStep::MaxPixel, out.position))
            return Fail(error, "\"at\" needs [x, y] in window pixels");
        return true;
    }
    if (const Json* wheel = Field(step, "wheel")) {
        out.kind = DeviceStep::Kind::Wheel;
        // A plain number sets y alone, so 3 becomes (0, 3). ToJson writes that as [0, 3], which
        // the next line reads back.
        if (ReadNumber(*wheel, 100, out.position.y)) return true;
        if (ReadPoint(*wheel, 100, out.position)) return true;
        return Fail(error, "\"wheel\" needs notches (y), or [x, y], of at most 100");
    }
    // Does not return after a good position, because a click may carry one: {"mouse": [100, 50],
    // "button": "Left", "do": "Click"} goes on to the button below, which changes the kind to
    // MouseButton and keeps the position.
    if (const Json* mouse = Field(step, "mouse")) {
        if (!ReadPoint(*mouse, DeviceStep::MaxPixel, out.position))
            return Fail(error, "\"mouse\" needs [x, y] in window pixels");
        out.hasPosition = true;
        out.kind = DeviceStep::Kind::MouseMove;
    }
    if (const Json* button = Field(step, "button")) {
        out.button = IndexOf(kMouseButtons, button);
        if (out.button < 0) return Fail(error, "a mouse \"button\" is Left, Right or Middle");
        out.kind = DeviceStep::Kind::MouseButton;
        return ReadPress(step, "Click", out.press, error);
    }
    return true;
}

}  // namespace

// Looks only at which fields exist, not at their values, so a malformed device step still comes to
// Parse and gets its error message there.
bool DeviceStep::IsDeviceStep(const Json& step) {
    if (!step.is_object()) return false;
    for (const char* key : kDeviceKeys)
        if (step.contains(key)) return true;
    return false;
}

// Expects a step that IsDeviceStep accepts, since one without device fields is not reported as an
// error. The error text is written only on failure.
std::optional<DeviceStep> DeviceStep::Parse(const Json& step, std::string& error) {
    DeviceStep parsed;
    if (!ParseInto(step, parsed, error)) return std::nullopt;
    return parsed;
}

void DeviceStep::Queue() const {
    // Pad 2 becomes id 1048578. Used by the pad kinds only.
    const int padId = kScriptedPadIds + pad;
    switch (kind) {
        case Kind::Key:
            QueuePress(press, [this](bool down) { Input::QueueKey(key, down); });
            break;
        case Kind::Text:
            Input::QueueText(text);
            break;
        case Kind::MouseMove:
            Input::SetMousePosition(ScreenPoint(position));
            break;
        case Kind::MouseButton:
            // The pointer moves first, so that the press happens at the new place.
            if (hasPosition) Input::SetMousePosition(ScreenPoint(position));
            QueuePress(press, [this](bool down) { Input::QueueMouseButton(button, down); });
            break;
        case Kind::Wheel:
            Input::ScrollMouse(position);
            break;
        case Kind::PadButton:
            // Connecting an already connected pad does nothing: a pad joins at its first step.
            Input::ConnectPad(padId, "Scripted pad " + std::to_string(pad));
            QueuePress(press, [&](bool down) { Input::SetPadButton(padId, button, down); });
            break;
        case Kind::PadAxis:
            Input::ConnectPad(padId, "Scripted pad " + std::to_string(pad));
            Input::SetPadAxis(padId, axis, value);
            break;
        case Kind::PadLeaves:
            Input::DisconnectPad(padId);
            break;
        case Kind::Finger:
            if (phase == FingerPhase::Down) Input::BeginTouch(finger, ScreenPoint(position));
            // A finger lifted at a given position is moved there before the touch ends.
            if (phase == FingerPhase::Move || (phase == FingerPhase::Up && hasPosition))
                Input::MoveTouch(finger, ScreenPoint(position));
            if (phase == FingerPhase::Up) Input::EndTouch(finger);
            break;
    }
}

// Uses the field names and verbs that ParseInto reads, so a change to either needs the same change
// in the other.
Json DeviceStep::ToJson() const {
    const Json point = Json::array({position.x, position.y});
    switch (kind) {
        case Kind::Key:
            return {{"key", KeyNames::Name(key).value_or("")}, {"do", PressVerb(press, "Tap")}};
        case Kind::Text:
            return {{"text", text}};
        case Kind::MouseMove:
            return {{"mouse", point}};
        case Kind::MouseButton: {
            // Parse keeps button within 0 to 2 for the mouse; a step filled in by hand must do the
            // same, as it indexes the table.
            Json step = {{"button", kMouseButtons[button]}, {"do", PressVerb(press, "Click")}};
            if (hasPosition) step["mouse"] = point;
            return step;
        }
        case Kind::Wheel:
            return {{"wheel", point}};
        case Kind::PadButton:
            return {{"pad", pad}, {"button", button}, {"do", PressVerb(press, "Tap")}};
        case Kind::PadAxis:
            return {{"pad", pad}, {"axis", axis}, {"value", value}};
        case Kind::PadLeaves:
            return {{"pad", pad}, {"do", "Disconnect"}};
        case Kind::Finger: {
            Json step = {{"finger", finger}, {"do", kFingerPhases[static_cast<int>(phase)]}};
            if (hasPosition) step["at"] = point;
            return step;
        }
    }
    return {};
}

}  // namespace engine
