/*
 * Turns held keys and sticks into paced direction reports for screens without a player. Keys are
 * timed from PressedDownTime and sticks from MovedWithStickTime, so neither delays the other, and
 * both end in Report.
 */
#include "input/ScreenSchemes.h"

#include "core/Constants.h"
#include "engine/Time.h"

namespace {
constexpr float kEditorCameraRepeatTime = 0.1f;
}  // namespace

KeyRepeatScheme::KeyRepeatScheme(float repeatTime, DirectionDel report)
    : repeatTime_(repeatTime), report_(std::move(report)) {}

void KeyRepeatScheme::AxisOne(Direction dir) {
    const float now = engine::Time::unscaledTime();
    // The key's press frame, when SetLastPressedKey stamped this very time.
    if (now == PressedDownTime) {
        Report(dir);
    } else if (now - PressedDownTime > repeatTime_) {
        // Restarts the wait from this report: with a repeat time of 0.1, a key pressed at 2.0
        // reports then, and again on the first frame past 2.1.
        PressedDownTime = now;
        Report(dir);
    }
}

void KeyRepeatScheme::Report(Direction dir) const {
    if (report_) report_(dir);
}

MenuControlScheme::MenuControlScheme(DirectionDel directionalInputRecieved, EmptyCallback activate)
    : KeyRepeatScheme(Constants::MenuMoveAgainTime, std::move(directionalInputRecieved)),
      activate_(std::move(activate)) {}

void MenuControlScheme::AxisOneStick(Direction dir) {
    const float now = engine::Time::unscaledTime();
    if (now - MovedWithStickTime < Constants::MenuMoveAgainTime) return;
    MovedWithStickTime = now;
    Report(dir);
}

void MenuControlScheme::ActionPressed() {
    if (activate_) activate_();
}

MapEditorControlScheme::MapEditorControlScheme(DirectionDel inputRecieved)
    : KeyRepeatScheme(kEditorCameraRepeatTime, std::move(inputRecieved)) {}
