/*
 * Opens the win/lose menu after a real-time delay and swaps it for the quit-only one when another
 * player leaves.
 */
#include "match/WinLoseMenuHandler.h"

#include "core/services/OnlineServices.h"
#include "engine/Transform.h"
#include "match/GameMaster.h"

void WinLoseMenuHandler::Start() {
    StartRoutine(OpenAfterDelay());
}

engine::Routine WinLoseMenuHandler::OpenAfterDelay() {
    co_await engine::WaitRealSeconds(OpenDelay);
    const GameMaster* gm = GameMaster::Current();
    // Read after the wait, so a departure during the delay still counts.
    if (gm && gm->_Match && gm->_Match->PlayerLeftIsWinner) {
        OpenQuitOnly();
    } else {
        FrontEnd().SpawnMenu(Menus::WinLose, Online().AmISpectator());
        CurrentMenu = Menus::WinLose;
    }
    if (MenuParent) MenuParent->transform().SetLocalScale(MenuParent->transform().localScale() * MenuScale);
}

void WinLoseMenuHandler::OpenQuitOnly() {
    FrontEnd().SpawnMenu(Menus::WinLoseQuitOnly, false);
    CurrentMenu = Menus::WinLoseQuitOnly;
}

void WinLoseMenuHandler::OtherPlayerQuit(int otherplayer) {
    WinLoseMenuHandler* handler = Instance.get();
    // Returning when the quit-only menu is already open keeps repeated reports from spawning it
    // again.
    if (!handler || otherplayer == Online().WhatsMyPeerID() || handler->CurrentMenu == Menus::WinLoseQuitOnly)
        return;
    handler->OpenQuitOnly();
}
