#include "match/GameOptionsManager.h"

#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "match/GameOptionMenuItem.h"

namespace {
const MatchGameOptionsData* EffectiveOptions() { return Refs::Ref ? &Refs::Ref->GameOptions() : nullptr; }
}  // namespace

void GameOptionsManager::Awake() {
    Instance = this;
    ShouldControlsBeInteractable = Online().IAmHost();
    GameOptionsData = EffectiveOptions();
}

void GameOptionsManager::GotNewMatchDataFromHost() {
    GameOptionsManager* panel = Instance.get();
    if (!panel) return;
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

void GameOptionsManager::SetEditor(MatchGameOptionsData& data) {
    editorData_ = &data;
    GameOptionsData = &data;
    ShouldControlsBeInteractable = true;
    MapEditor = true;
}
