/*
 * Shows the players' name labels for a while at the start of an online match, and switches them
 * whenever N is pressed with left shift held.
 */
#include "match/DisplayNames.h"

#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "match/GameMaster.h"
#include "match/Player.h"
#include "match/PlayerInGameName.h"

void DisplayNames::ShowNames(std::optional<bool> show) {
    NamesShown = show.value_or(!NamesShown);
    if (!Refs::Ref) return;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const Player* player = dynamic_cast<const Player*>(handle.get());
        if (!player || !player->NameDisplay) continue;
        // Death is checked only when this runs, so a label isn't hidden here at the moment its
        // player dies.
        player->NameDisplay->gameObject()->SetActive(NamesShown && !player->IAmDead);
    }
}

void DisplayNames::Start() {
    const GameMaster* gm = GameMaster::Current();
    if (!gm || !gm->_Match || gm->_Match->MatchType != SpecialMatchType::Online) return;
    ShowNames(true);
    StartRoutine(HideLater());
}

engine::Routine DisplayNames::HideLater() {
    co_await engine::WaitSeconds(ShowNamesTime);
    // Hides the names even if the keys switched them in the meantime.
    ShowNames(false);
}

void DisplayNames::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::N) && engine::Input::GetKey(engine::KeyCode::LeftShift))
        ShowNames();
}
