/*
 * Sorts the frame's touches by screen half and answers whether the action half was tapped. The tap
 * test reads its touches through Touches, so the menu filter applies to it too.
 */
#include "input/touch/TouchTools.h"

#include "engine/Screen.h"
#include "input/InputManager.h"
#include "input/touch/TapFeedBackCanvas.h"

std::vector<engine::Touch> TouchTools::Touches() {
    std::vector<engine::Touch> touches = engine::Input::touches();
    const InputManager* manager = InputManager::Instance.get();
    // Without an InputManager nothing is filtered.
    if (manager && manager->WhatAmIControlling == ControllingWhat::Menu)
        std::erase_if(touches, [](const engine::Touch& touch) { return touch.fingerId == engine::Input::kMouseFingerId; });
    return touches;
}

LeftRight TouchTools::isThisOnLeftOrRight(engine::Vector2 pixelpos) {
    // The width is halved as a whole number: at 1081 pixels the border is 540, so x = 540 is Left
    // and 540.5 is Right.
    return pixelpos.x > static_cast<float>(engine::Screen::width() / 2) ? LeftRight::Right : LeftRight::Left;
}

bool TouchTools::HaveTheyTappedRightHandSide() {
    for (const engine::Touch& touch : Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (isThisOnLeftOrRight(touch.position) != LeftRight::Right) return false;
        TapFeedBackCanvas::ShowFeedBack(touch.position);
        return true;
    }
    return false;
}
