/*
 * Answers yes-or-no questions over the connected pads by handing a test to AnyPad, which stops at
 * the first pad that passes. Nothing is remembered between calls. The thresholds come from the
 * control preferences on each call, so a changed preference counts from the next one.
 */
#include "input/AnyGamepad.h"

#include "core/Constants.h"
#include "engine/Mathf.h"
#include "input/InputPad.h"

using engine::Gamepad;
using engine::Input;
namespace L = PadLayout;

namespace {

template <class Test>
bool AnyPad(Test test) {
    // With no pad connected the loop never runs and the answer is no.
    for (const Gamepad& pad : Input::gamepads())
        if (test(pad)) return true;
    return false;
}

}  // namespace

bool AnyGamepad::Move() {
    const float threshold = Constants::GetControlFloat(ControlPrefs::GamePadMoveThreshold);
    return AnyPad([threshold](const Gamepad& pad) {
        // A stick exactly at its threshold does not count, while a trigger exactly at its own
        // does.
        return engine::Mathf::Abs(pad.GetAxis(L::LeftStickX)) > threshold ||
               engine::Mathf::Abs(pad.GetAxis(L::LeftStickY)) > threshold;
    });
}

bool AnyGamepad::Triggers() {
    const float threshold = Constants::GetControlFloat(ControlPrefs::GamePadTriggerThreshold);
    return AnyPad([threshold](const Gamepad& pad) {
        return pad.GetAxis(L::LeftTrigger) >= threshold || pad.GetAxis(L::RightTrigger) >= threshold;
    });
}

bool AnyGamepad::IsThere() {
    return Move() || Triggers() || AnyPad([](const Gamepad& pad) {
               for (int button = 0; button <= L::Back; ++button)
                   if (pad.GetButtonDown(button)) return true;
               return false;
           });
}

bool AnyGamepad::HoldBack() {
    // The count is tested first, so the button is only asked for on a pad that has that index.
    return AnyPad([](const Gamepad& pad) { return pad.buttonCount() > L::Back && pad.GetButton(L::Back); });
}

bool AnyGamepad::PressStart() {
    return AnyPad(
        [](const Gamepad& pad) { return pad.buttonCount() > L::Start && pad.GetButtonDown(L::Start); });
}
