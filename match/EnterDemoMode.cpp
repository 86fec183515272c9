/*
 * Polls the input every frame and leads both ways into the demo, the shortcut and the idle
 * countdown, through DemoModeEnter. The countdown runs only in a demo build. Frames of an online
 * match return before it, so they neither advance nor reset it.
 */
#include "match/EnterDemoMode.h"

#include "core/Constants.h"
#include "core/services/InputServices.h"
#include "core/services/TutorialServices.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "match/GameMaster.h"

namespace {

bool AnyInputHeld() {
    return engine::Input::anyKey() || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) ||
           engine::Input::GetMouseButton(2) || Input().AnyGamepadIsThere();
}

}  // namespace

void EnterDemoMode::Update() {
    using engine::Input;
    using engine::KeyCode;
    const bool keys = Input::GetKeyDown(KeyCode::I) && Input::GetKey(KeyCode::LeftShift) &&
                      Input::GetKey(KeyCode::LeftControl);
    const bool pad = ::Input().AnyGamepadHoldBack() && ::Input().AnyGamepadPressStart();
    if (keys || pad) DemoModeEnter();
    if (!Constants::DemoBuild) return;
    const GameMaster* gm = GameMaster::Current();
    if (gm && gm->_Match && gm->_Match->MatchType == SpecialMatchType::Online) return;
    noInputTime += engine::Time::deltaTime();
    if (AnyInputHeld()) {
        noInputTime = 0;
    } else if (noInputTime > IdleTime) {
        // Counted afresh: with no replays the menus stay, and the next try is a minute away.
        noInputTime = 0;
        DemoModeEnter();
    }
}

void EnterDemoMode::DemoModeEnter() {
    Tutorial().EnteredMainMenu();
    if (GameMaster* gm = GameMaster::Current()) gm->StartDemo();
}
