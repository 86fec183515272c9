/*
 * Shows the two win/lose menus as a RowMenu and carries out their rows. SpawnMenu keeps a single
 * menu open through the handle open_, and hands Again and Back to the rows as their actions. Both
 * are static, so a row needs no pointer back to this object.
 */
#include "app/game/StandInFrontEnd.h"

#include <string>

#include "app/game/RowMenu.h"
#include "core/Constants.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "match/GameMaster.h"

void StandInFrontEnd::SpawnMenu(Menus whichMenu, bool dontspawn) {
    // The handle is null when the old menu has already gone. This runs before the dontspawn test,
    // so that flag still closes an open menu.
    if (RowMenu* old = open_.get()) engine::Destroy(old->gameObject());
    open_ = nullptr;
    if (dontspawn) return;
    const RowMenu::Row again{Constants::GetRandomString(RandomStrings::Again), Again};
    const RowMenu::Row back{Constants::GetRandomString(RandomStrings::Back), Back};
    switch (whichMenu) {
        case Menus::WinLose:
            open_ = RowMenu::Open({again, back});
            break;
        case Menus::WinLoseQuitOnly:
            open_ = RowMenu::Open({back});
            break;
        default:
            engine::Log::Warning("There is no menu " + std::to_string(static_cast<int>(whichMenu)) + " yet");
            break;
    }
}

RowMenu* StandInFrontEnd::OpenMenu() const {
    return open_.get();
}

void StandInFrontEnd::Again() {
    // Does nothing without a game master or a match.
    if (GameMaster* gm = GameMaster::Current(); gm && gm->_Match) gm->_Match->LocalRestartCommandGiven();
}

void StandInFrontEnd::Back() {
    Online().ExitHosting();
    WhichMenuToGoto = Menus::MainMenu;
    Online().EndInternetMatch();
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}
