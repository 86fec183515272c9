#pragma once
// The match options that travel with the map being edited (turret size and turning, what goes
// when a team dies), shown in the match-options panel in editor mode by the options button.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "maps/MatchGameOptionsData.h"

class GameOptionsManager;

class GameOptionsButton : public engine::Component {
public:
    inline static engine::Handle<GameOptionsButton> Instance;

    MatchGameOptionsData GameOptionsData;
    engine::Handle<GameOptionsManager> GameOptionsMan;
    bool showOptions = false;

    void GameOptionsButtonPressed();

protected:
    void Awake() override { Instance = this; }
};
