/*
 * Reaches the panel through GameOptionsManager::Instance at each call. Without a panel a control
 * does not register, and Shown gives null, as it does for a panel that has no record.
 */
#include "match/GameOptionMenuItem.h"

#include "match/GameOptionsManager.h"

GameOptionsManager* GameOptionMenuItem::Panel() const { return GameOptionsManager::Instance.get(); }

const MatchGameOptionsData* GameOptionMenuItem::Shown() const {
    const GameOptionsManager* panel = Panel();
    return panel ? panel->GameOptionsData : nullptr;
}

void GameOptionMenuItem::Start() {
    GameOptionsManager* panel = Panel();
    if (!panel) return;
    panel->Options.push_back(this);
    MakeInteractable(panel->ShouldControlsBeInteractable);
}
