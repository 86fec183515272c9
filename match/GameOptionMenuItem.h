#pragma once
// Base of the option controls of the match-options panel: each joins the panel when it starts,
// takes the panel's interactable state and shows the panel's record.

#include "engine/Component.h"
#include "maps/MatchGameOptionsData.h"

class GameOptionsManager;

class GameOptionMenuItem : public engine::Component {
public:
    MatchGameOptions WhichGameOptionDoIControl = MatchGameOptions::Rotatezaptors;

    // Reloads the control from the panel's record.
    virtual void GotNewMatchDataFromHost() = 0;
    virtual void MakeInteractable(bool onoff) = 0;

protected:
    // Joins the panel's list and takes its interactable state.
    void Start() override;
    const MatchGameOptionsData* Shown() const;
    GameOptionsManager* Panel() const;
};
