/*
 * Turns the frame's left-half touches into directions. UpdateTouchStatic finds the current
 * instance, UpdateTouch sorts the touches by phase into the report, and DetermineWASD picks the
 * direction of each.
 */
#include "input/touch/AndroidDPad.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "input/touch/TouchTools.h"
#include "input/touch/UICamera.h"

using engine::TouchPhase;

std::optional<TouchDpadsInput> AndroidDPad::UpdateTouchStatic(ControlScheme& scheme) {
    AndroidDPad* dpad = Instance.get();
    if (!dpad || !dpad->enabled()) return std::nullopt;
    return dpad->UpdateTouch(scheme);
}

TouchDpadsInput AndroidDPad::UpdateTouch(ControlScheme& scheme) {
    if (TouchTools::HaveTheyTappedRightHandSide()) scheme.ActionPressed();
    TouchDpadsInput report;
    for (const engine::Touch& touch : TouchTools::Touches()) {
        if (TouchTools::isThisOnLeftOrRight(touch.position) != LeftRight::Left) continue;
        const std::optional<engine::Vector3> world = UICamera::ScreenToWorld(touch.position);
        // When the position cannot be converted the loop stops, and the report keeps what was
        // gathered before.
        if (!world) break;
        const Direction dir = DetermineWASD(*world);
        // A touch that has just begun goes into DownThisFrame alone; ended and cancelled touches
        // go into neither list.
        if (touch.phase == TouchPhase::Began) report.DownThisFrame.push_back(dir);
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) report.Down.push_back(dir);
    }
    return report;
}

Direction AndroidDPad::DetermineWASD(engine::Vector3 touchpos) const {
    // The pad is drawn in pixels; its centre in the interface camera's world.
    const engine::Vector3 pixels = transform().position();
    const engine::Vector3 centre = UICamera::ScreenToWorld({pixels.x, pixels.y}).value_or(engine::Vector3{});
    const float x = touchpos.x - centre.x, y = touchpos.y - centre.y;
    // An offset of (3, -5) gives Down; (2, 2) is a tie and gives Right; (0, 0) falls through to
    // Left.
    if (std::abs(y) > std::abs(x)) return y > 0 ? Direction::Up : Direction::Down;
    return x > 0 ? Direction::Right : Direction::Left;
}

// A newer pad may have taken Instance in its Awake, and must keep it.
void AndroidDPad::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
