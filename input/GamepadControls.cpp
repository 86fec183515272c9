/*
 * Turns the state of one pad into calls on a control scheme, one pass per Run. Buttons and
 * triggers go first, then either the free stick or a single direction from the left stick or
 * d-pad, then the extras of the chosen setting. The branches follow Constants::LocalControlScheme,
 * not the type of the scheme passed in. TriggersDown carries the trigger state from one Run to the
 * next, so padIndex must keep meaning the same pad.
 */
#include "input/GamepadControls.h"

#include "core/Constants.h"
#include "core/Tools.h"
#include "input/StickTools.h"

namespace L = PadLayout;

namespace {
float Pref(ControlPrefs pref) {
    return Constants::GetControlFloat(pref);
}
}  // namespace

void GamepadControls::Run(ControlScheme& scheme, const InputPad& pad, int padIndex) {
    // The preference switches off real pads only; virtual ones always go on. Returning here also
    // leaves the remembered trigger states as they were.
    if (!pad.IsVirtual() && !Constants::GetControlBool(ControlPrefs::UseGamePads)) return;
    const ControlSchemes setting = Constants::LocalControlScheme;
    // Buttons come before directions so that a press counts for a direction in the same Run: a
    // SixButton hold pressed now already makes this push turn in place, with InvertHold off.
    Buttons(scheme, pad, padIndex);
    if (setting == ControlSchemes::FreeMove) {
        FreeStick(scheme, pad);
        return;
    }
    std::optional<Direction> dir =
        StickDirection(pad, L::LeftStickX, Pref(ControlPrefs::GamePadMoveThreshold));
    // The d-pad is asked only when the left stick gives no direction, so the stick wins when both
    // are used.
    if (!dir) dir = DpadDirection(pad);
    if (dir) {
        scheme.AxisOneStick(*dir);
    } else if (setting == ControlSchemes::Analog) {
        // A slight push turns without stepping.
        if (auto small = StickDirection(pad, L::LeftStickX, Pref(ControlPrefs::GamePadTurnThreshold)))
            scheme.SmallAxis(*small);
    }
    // This does not depend on the left stick, so one Run can send both a step and a turn.
    if (setting == ControlSchemes::NineButton) {
        if (auto turn =
                StickDirection(pad, Constants::RightStickOffest, Pref(ControlPrefs::GamePadTurnThreshold)))
            scheme.AxisTwo(*turn);
    }
    if (setting == ControlSchemes::EightButton) FaceButtons(scheme, pad);
}

std::optional<Direction> GamepadControls::DpadDirection(const InputPad& pad) {
    const DirectionalButton dpad[] = {
        {Direction::Up, pad.Button(L::DpadUp)},
        {Direction::Right, pad.Button(L::DpadRight)},
        {Direction::Down, pad.Button(L::DpadDown)},
        {Direction::Left, pad.Button(L::DpadLeft)},
    };
    return MostRecentlyHeld(dpad);
}

std::optional<Direction> GamepadControls::StickDirection(const InputPad& pad, int xAxis, float threshold) {
    // The vertical axis is taken to be the one right after xAxis. A pad lacking either gives no
    // direction.
    if (!pad.HasAxes(xAxis, xAxis + 1)) return std::nullopt;
    const auto [dir, moved] =
        StickTools::GetDirectionFromStickAxes(pad.GetAxis(xAxis), pad.GetAxis(xAxis + 1), threshold);
    return moved ? std::optional<Direction>(dir) : std::nullopt;
}

// Sends at most one event per call and returns whether it sent one. A trigger change passed over
// by an earlier return is not lost: TriggersDown was not updated, so the next Run still sees it if
// the trigger stays there.
bool GamepadControls::Buttons(ControlScheme& scheme, const InputPad& pad, int padIndex) {
    if (pad.GetButtonDown(L::BottomFace)) return scheme.ActionPressed(), true;
    if (pad.GetButtonUp(L::BottomFace)) return scheme.ActionReleased(), true;
    const ControlSchemes setting = Constants::LocalControlScheme;
    if (setting == ControlSchemes::NineButton) {
        const Call press = &ControlScheme::ActionPressed, release = &ControlScheme::ActionReleased;
        if (Trigger(scheme, pad, padIndex, L::RightTrigger, press, release)) return true;
        if (Trigger(scheme, pad, padIndex, L::LeftTrigger, press, release)) return true;
        for (int shoulder : {L::LeftShoulder, L::RightShoulder})
            if (pad.GetButtonDown(shoulder)) return scheme.ActionPressed(), true;
        for (int shoulder : {L::LeftShoulder, L::RightShoulder})
            if (pad.GetButtonUp(shoulder)) return scheme.ActionReleased(), true;
    }
    if (setting == ControlSchemes::SixButton)
        return Trigger(scheme, pad, padIndex, L::RightTrigger, &ControlScheme::HoldPressed,
                       &ControlScheme::HoldReleased);
    return false;
}

// Makes press and release events out of an analog axis. With a threshold of 0.5 and a trigger that
// was up, readings of 0.2, 0.6, 0.7 and 0.3 give nothing, downCall, nothing, upCall.
bool GamepadControls::Trigger(ControlScheme& scheme, const InputPad& pad, int padIndex, int axis,
                              Call downCall, Call upCall) {
    const bool down = pad.GetAxis(axis) >= Pref(ControlPrefs::GamePadTriggerThreshold);
    bool& wasDown = TriggersDown[Coord(padIndex, axis)];
    // Has to be worked out before the next line, because wasDown refers to the stored state and is
    // overwritten there.
    const bool changed = down != wasDown;
    wasDown = down;
    if (changed) (scheme.*(down ? downCall : upCall))();
    return changed;
}

void GamepadControls::FaceButtons(ControlScheme& scheme, const InputPad& pad) {
    const std::pair<int, Direction> faces[] = {
        {L::BottomFace, Direction::Down},
        {L::RightFace, Direction::Right},
        {L::LeftFace, Direction::Left},
        {L::TopFace, Direction::Up},
    };
    // Only the first pressed button in table order counts, so bottom and top pressed together give
    // Down.
    for (const auto& [button, dir] : faces) {
        if (pad.GetButtonDown(button)) {
            scheme.AxisThree(dir);
            return;
        }
    }
}

void GamepadControls::FreeStick(ControlScheme& scheme, const InputPad& pad) {
    if (!pad.HasAxes(L::LeftStickX, L::LeftStickY)) return;
    float x = pad.GetAxis(L::LeftStickX), y = pad.GetAxis(L::LeftStickY);
    // While the stick rests the d-pad pushes it fully, two buttons making a diagonal, as the keys
    // do on their pads: a player on the d-pad still glides.
    if (x == 0 && y == 0) {
        // Opposite buttons cancel out (1 - 1 = 0), while right and up together give (1, 1).
        auto held = [&](int button) { return pad.GetButton(button) ? 1.0f : 0.0f; };
        x = held(L::DpadRight) - held(L::DpadLeft);
        y = held(L::DpadUp) - held(L::DpadDown);
    }
    const engine::Vector2 circle = Tools::MapSquareToCircle(x, y);
    const float min = Pref(ControlPrefs::FreeMinMoveGamePad), max = Pref(ControlPrefs::FreeMaxMoveGamePad);
    const auto [unit, length] = StickTools::MinMaxStickVecForFreeMove(circle, min, max);
    // Also called when stick and d-pad are at rest, so the scheme hears of the rest too.
    scheme.FreeAxis(unit, length, Pref(ControlPrefs::FreeTurnThreshGamepad), min, max);
}
