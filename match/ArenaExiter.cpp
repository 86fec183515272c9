/*
 * Chooses the way back to the menu: a waiting host ends hosting first, a local match or a
 * logged-off player goes straight there, and otherwise StopSearch is handed LoadMenu to call.
 */
#include "match/ArenaExiter.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "engine/SceneManager.h"
#include "match/GameMaster.h"

namespace {
void LoadMenu() { engine::SceneManager::LoadScene(Constants::SceneName_MainMenu); }
}  // namespace

void ArenaExiter::ExitScene() {
    GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    // Tested first, so a waiting host stops hosting whatever the match type.
    if (match && match->IaminWaitingRoom) {
        Online().ExitHosting();
        LoadMenu();
    } else if ((match && match->MatchType == SpecialMatchType::Local) || !Online().IamLoggedOn()) {
        LoadMenu();
    } else {
        // Matchmaking may still be searching: the menu waits until it has stopped.
        FrontEnd().SetTVText("Exiting", false);
        Online().StopSearch(LoadMenu);
    }
}

void ArenaExiter::SteppedOn(int) { Online().StopSearch(LoadMenu); }
