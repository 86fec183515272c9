#pragma once
// The match-options panel: shows the effective game options and routes a control's change. In a
// lobby a change goes to the match coordination (which acts only on the host and sends the whole
// match description to the members); in the map editor it is written into the map's own record.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "maps/MatchGameOptionsData.h"

class GameOptionMenuItem;

class GameOptionsManager : public engine::Component {
public:
    // The panel made last.
    inline static engine::Handle<GameOptionsManager> Instance;

    // Fixed when each control starts: only the lobby's host, or the editor, may change options.
    bool ShouldControlsBeInteractable = false;
    bool MapEditor = false;
    // The record shown: the registry's effective options, or in the editor the map's own record
    // (owned by the editor's options button). Re-read on every refresh.
    const MatchGameOptionsData* GameOptionsData = nullptr;
    std::vector<engine::Handle<GameOptionMenuItem>> Options;  // the controls, in the order they started

    // Reloads the panel and its controls from the registry; nothing without a panel. The lobby calls
    // it after applying the host's data and after the host changed the map.
    static void GotNewMatchDataFromHost();
    void ChangedBool(MatchGameOptions whichOption, bool value);
    void ChangedInt(MatchGameOptions whichOption, int value);
    // Editor mode on the map's record: controls interactable, changes written into it.
    void SetEditor(MatchGameOptionsData& data);

protected:
    void Awake() override;

private:
    MatchGameOptionsData* editorData_ = nullptr;
};
