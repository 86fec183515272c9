/*
 * Feeds one record of match options to the panel's controls and carries their changes back. Awake
 * registers the panel and picks the record, a host update picks it again and refreshes the
 * controls, and a changed value goes either to the online services or into the editor's record.
 * SetEditor switches the panel to that second route.
 */
#include "match/GameOptionsManager.h"

#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "maps/MapData.h"
#include "match/GameOptionMenuItem.h"
#include "match/MatchData.h"

namespace {

// The lobby's options: those of its map's record while it has one. The registry's effective
// options name them only while a lobby match runs, and the panel shows them before one.
const MatchGameOptionsData* EffectiveOptions() {
    if (const MatchData* lobby = Online().PendingMatchData(); lobby && lobby->MapData.MapData)
        return &lobby->MapData.MapData->GameOptions;
    return Refs::Ref ? &Refs::Ref->GameOptions() : nullptr;
}

}  // namespace

void GameOptionsManager::Awake() {
    Instance = this;
    ShouldControlsBeInteractable = Online().IAmHost();
    GameOptionsData = EffectiveOptions();
}

void GameOptionsManager::GotNewMatchDataFromHost() {
    GameOptionsManager* panel = Instance.get();
    if (!panel) return;
    // In the editor the record stays put; a fresh lookup would swap it for the lobby's or
    // registry's options.
    if (!panel->MapEditor) panel->GameOptionsData = EffectiveOptions();
    for (const auto& control : panel->Options)
        if (control) control->GotNewMatchDataFromHost();
}

void GameOptionsManager::ChangedBool(MatchGameOptions whichOption, bool value) {
    if (MapEditor && editorData_) {
        editorData_->SetBool(whichOption, value);
    } else {
        Online().IChangedGameOptionBool(static_cast<int>(whichOption), value);
    }
}

void GameOptionsManager::ChangedInt(MatchGameOptions whichOption, int value) {
    if (MapEditor && editorData_) {
        editorData_->SetInt(whichOption, value);
    } else {
        Online().IChangedGameOptionInt(static_cast<int>(whichOption), value);
    }
}

// Has to follow Awake, which would overwrite the record and the interactable flag. Only the
// address is kept, so data must outlive its use here.
void GameOptionsManager::SetEditor(MatchGameOptionsData& data) {
    editorData_ = &data;
    GameOptionsData = &data;
    ShouldControlsBeInteractable = true;
    MapEditor = true;
}
