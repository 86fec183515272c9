/*
 * Owns the live control preferences and gives typed access to them. Each table is a static local
 * of its accessor, built on the first call and shared by reference afterwards, so a value written
 * by a setter is what later reads see. The type table tells which value table serves a key: on/off
 * entries live in ControlBoolsPrefs and numbers in ControlPrefFloats, where the whole-number one
 * also has its value, with its choices in ControlPrefsIntOptions. A new preference therefore needs
 * an entry in the type table and one in a value table.
 */
#include "core/ControlPrefs.h"

#include <string>

#include "core/Constants.h"
#include "engine/Log.h"

namespace {

using P = ControlPrefs;

// std::to_string does not take a scoped enum, hence the cast. A key that is no enumerator still
// gives its number, such as 99, which is what the log line needs.
std::string KeyText(ControlPrefs pref) {
    return std::to_string(static_cast<int>(pref));
}

}  // namespace

// Lists each of the 21 enumerators once: six on/off, fourteen floats and one whole number. One
// left out would be reported as a float by GetControlPrefType.
const ControlPrefTypeTable& Constants::ControlPrefToDataType() {
    static const ControlPrefTypeTable table = {
        {P::UseGamePads, ControlPrefsType::CPbool},
        {P::DontTurnOnMove, ControlPrefsType::CPbool},
        {P::InvertHold, ControlPrefsType::CPbool},
        {P::QuickRotate, ControlPrefsType::CPbool},
        {P::StopOnReverse, ControlPrefsType::CPbool},
        {P::InvisibleStickOrtho, ControlPrefsType::CPbool},
        {P::MoveTime, ControlPrefsType::CPfloat},
        {P::TurnTime, ControlPrefsType::CPfloat},
        {P::GamePadMoveThreshold, ControlPrefsType::CPfloat},
        {P::GamePadTurnThreshold, ControlPrefsType::CPfloat},
        {P::GamePadTriggerThreshold, ControlPrefsType::CPfloat},
        {P::TouchTurnThreshold, ControlPrefsType::CPfloat},
        {P::TouchMoveThreshold, ControlPrefsType::CPfloat},
        {P::FreeTurnThreshGamepad, ControlPrefsType::CPfloat},
        {P::FreeMinMoveGamePad, ControlPrefsType::CPfloat},
        {P::FreeMaxMoveGamePad, ControlPrefsType::CPfloat},
        {P::FreeTurnThreshTouch, ControlPrefsType::CPfloat},
        {P::FreeMinMoveTouch, ControlPrefsType::CPfloat},
        {P::FreeMaxMoveTouch, ControlPrefsType::CPfloat},
        {P::InvisibleOriginDragSpeed, ControlPrefsType::CPfloat},
        {P::FreemoveCardinality, ControlPrefsType::CPint},
    };
    return table;
}

// Returned by non-const reference because SetControlBool writes into it. Each entry is Current,
// then Default; here the two start out equal.
ControlBoolTable& Constants::ControlBoolsPrefs() {
    static ControlBoolTable table = {
        {P::UseGamePads, {true, true}},     {P::DontTurnOnMove, {false, false}},
        {P::InvertHold, {false, false}},    {P::QuickRotate, {true, true}},
        {P::StopOnReverse, {false, false}}, {P::InvisibleStickOrtho, {true, true}},
    };
    return table;
}

// These are the choices on offer, not a check: the value itself sits in ControlPrefFloats,
// starting at 4.0, and SetControlFloat does not compare it with this list.
const ControlIntOptionsTable& Constants::ControlPrefsIntOptions() {
    // 0 lets free movement go any way; otherwise the number of directions it snaps to.
    static const ControlIntOptionsTable table = {{P::FreemoveCardinality, IntOptions{{0, 4, 8}}}};
    return table;
}

// Each entry reads Min, Max, Current, Default, so MoveTime runs from 0.15 to 0.3 and starts at
// 0.18.
ControlFloatTable& Constants::ControlPrefFloats() {
    // Min and Max bound the tweak slider; a fresh process turns slower (0.22) than a reset leaves it (0.12).
    static ControlFloatTable table = {
        {P::MoveTime, {0.15f, 0.3f, 0.18f, 0.18f}},
        {P::TurnTime, {0.01f, 0.3f, 0.22f, 0.12f}},
        {P::GamePadMoveThreshold, {0.05f, 0.9999f, 0.45f, 0.45f}},
        {P::GamePadTurnThreshold, {0.01f, 0.95f, 0.01f, 0.01f}},
        {P::GamePadTriggerThreshold, {0.01f, 0.95f, 0.5f, 0.5f}},
        {P::TouchTurnThreshold, {0.01f, 1.0f, 0.09f, 0.09f}},
        {P::TouchMoveThreshold, {0.01f, 3.0f, 0.7f, 0.7f}},
        {P::FreeTurnThreshGamepad, {0.01f, 0.95f, 0.05f, 0.05f}},
        {P::FreeMinMoveGamePad, {0.01f, 0.95f, 0.2f, 0.2f}},
        {P::FreeMaxMoveGamePad, {0.01f, 0.95f, 0.95f, 0.95f}},
        {P::FreeTurnThreshTouch, {0.001f, 0.95f, 0.01f, 0.01f}},
        {P::FreeMinMoveTouch, {0.01f, 3.0f, 0.19f, 0.19f}},
        {P::FreeMaxMoveTouch, {0.2f, 5.0f, 0.895f, 0.895f}},
        {P::InvisibleOriginDragSpeed, {0.0f, 10.0f, 10.0f, 10.0f}},
        {P::FreemoveCardinality, {0.0f, 8.0f, 4.0f, 4.0f}},
    };
    return table;
}

ControlPrefsType Constants::GetControlPrefType(ControlPrefs pref) {
    // Both calls return the same static table, which is what allows this iterator to be compared
    // with end() below.
    auto found = ControlPrefToDataType().find(pref);
    if (found != ControlPrefToDataType().end()) return found->second;
    engine::Log::Error("GetControlPrefType: no control preference " + KeyText(pref));
    // The caller cannot tell this fallback from a real float preference; only the log shows it.
    return ControlPrefsType::CPfloat;
}

// A number preference such as MoveTime is not converted: it logs an error and gives false, which
// looks the same as a preference that is off.
bool Constants::GetControlBool(ControlPrefs pref) {
    const auto& table = ControlBoolsPrefs();
    if (auto found = table.find(pref); found != table.end()) return found->second.Current;
    engine::Log::Error("GetControlBool: " + KeyText(pref) + " is not an on/off control preference");
    return false;
}

void Constants::SetControlBool(ControlPrefs pref, bool current) {
    auto found = ControlBoolsPrefs().find(pref);
    if (found != ControlBoolsPrefs().end()) {
        // Changes the live value only; Default keeps what a reset restores, and nothing is written
        // to storage here.
        found->second.Current = current;
    } else {
        engine::Log::Error("SetControlBool: " + KeyText(pref) + " is not an on/off control preference");
    }
}

// The whole-number preference is read here too: FreemoveCardinality starts as 4.0f, and a caller
// that needs an int converts it.
float Constants::GetControlFloat(ControlPrefs whicvalue) {
    const ControlFloatTable& table = ControlPrefFloats();
    if (auto found = table.find(whicvalue); found != table.end()) return found->second.Current;
    engine::Log::Error("GetControlFloat: " + KeyText(whicvalue) + " is not a number control preference");
    return 0.0f;
}

void Constants::SetControlFloat(ControlPrefs whicvalue, float newCurrentValue) {
    auto found = ControlPrefFloats().find(whicvalue);
    if (found != ControlPrefFloats().end()) {
        // Kept as given, without clamping: 0.5 for MoveTime stays 0.5 though its Max is 0.3, so a
        // caller that needs the range applies it first.
        found->second.Current = newCurrentValue;
    } else {
        engine::Log::Error("SetControlFloat: " + KeyText(whicvalue) + " is not a number control preference");
    }
}
