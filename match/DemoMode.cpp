#include "match/DemoMode.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/Input.h"
#include "match/GameMaster.h"

void DemoMode::Update() {
    // A new press, not a held key: the keys that entered the loop are still held on its first frames.
    const bool pressed = engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0) ||
                         engine::Input::GetMouseButtonDown(1) || engine::Input::GetMouseButtonDown(2);
    if (!pressed) return;
    // Once: the tutorial's arena replaces this one.
    SetEnabled(false);
    if (Constants::NewDemoBuild) {
        FrontEnd().MenuTutorial();
    } else if (GameMaster* gm = GameMaster::Current()) {
        gm->StartConTute();
    }
}
