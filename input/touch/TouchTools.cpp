#include "input/touch/TouchTools.h"

#include "engine/Input.h"
#include "engine/Screen.h"
#include "input/touch/TapFeedBackCanvas.h"

LeftRight TouchTools::isThisOnLeftOrRight(engine::Vector2 pixelpos) {
    return pixelpos.x > static_cast<float>(engine::Screen::width() / 2) ? LeftRight::Right : LeftRight::Left;
}

bool TouchTools::HaveTheyTappedRightHandSide() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (isThisOnLeftOrRight(touch.position) != LeftRight::Right) return false;
        TapFeedBackCanvas::ShowFeedBack(touch.position);
        return true;
    }
    return false;
}
