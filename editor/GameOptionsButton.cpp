/*
 * Toggles the match-options panel; on opening, the panel is given this button's options before
 * GotNewMatchDataFromHost is called.
 */
#include "editor/GameOptionsButton.h"

#include "engine/GameObject.h"
#include "match/GameOptionsManager.h"

void GameOptionsButton::GameOptionsButtonPressed() {
    showOptions = !showOptions;
    GameOptionsManager* panel = GameOptionsMan.get();
    if (!panel) return;
    panel->gameObject()->SetActive(showOptions);
    if (!showOptions) return;
    panel->SetEditor(GameOptionsData);
    GameOptionsManager::GotNewMatchDataFromHost();
}
