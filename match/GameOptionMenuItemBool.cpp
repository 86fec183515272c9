/*
 * Ties a toggle to one option in both directions: the record's value is written into the toggle,
 * and a user's change goes out through ChangedBool. Without a toggle or a panel, neither direction
 * does anything.
 */
#include "match/GameOptionMenuItemBool.h"

#include "match/GameOptionsManager.h"

void GameOptionMenuItemBool::Start() {
    GameOptionMenuItem::Start();
    if (TheToggle) TheToggle->onValueChanged.AddListener([self = engine::Handle<GameOptionMenuItemBool>(this)](bool) {
        if (self) self->ToggleToggled();
    });
    // Comes last so that the toggle opens with the record's value, not its own.
    GotNewMatchDataFromHost();
}

void GameOptionMenuItemBool::GotNewMatchDataFromHost() {
    const MatchGameOptionsData* shown = Shown();
    if (TheToggle && shown) TheToggle->SetIsOnWithoutNotify(shown->GetBool(WhichGameOptionDoIControl));
}

void GameOptionMenuItemBool::MakeInteractable(bool onoff) {
    if (TheToggle) TheToggle->interactable = onoff;
}

void GameOptionMenuItemBool::ToggleToggled() {
    if (GameOptionsManager* panel = Panel(); panel && TheToggle)
        panel->ChangedBool(WhichGameOptionDoIControl, TheToggle->isOn());
}
