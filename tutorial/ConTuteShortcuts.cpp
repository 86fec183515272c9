/*
 * Polls input each frame and leaves the switch of match to the current GameMaster; without one, a
 * shortcut does nothing.
 */
#include "tutorial/ConTuteShortcuts.h"

#include "core/services/InputServices.h"
#include "engine/Input.h"
#include "match/GameMaster.h"

void EnterConTute::ConTuteEnter() {
    if (GameMaster* gm = GameMaster::Current()) gm->StartConTute();
}

void EnterConTute::Update() {
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKey(engine::KeyCode::T)) ConTuteEnter();
}

void ExitConTute::Update() {
    // The press itself counts, not holding H down.
    if (!engine::Input::GetKeyDown(engine::KeyCode::H) && !Input().AnyGamepadPressStart()) return;
    if (GameMaster* gm = GameMaster::Current()) gm->StartLocalMatch(DefaultMapType::Arena, 1);
}
