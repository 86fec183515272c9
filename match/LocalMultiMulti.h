#pragma once
// How many people play on each side of a local match: a counter from 1 to 36 shown as "2V2",
// stepped by the host-game menu's arrows.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class LocalMultiMulti : public engine::Component {
public:
    static constexpr int MinPerTeam = 1;
    static constexpr int MaxPerTeam = 36;

    engine::Handle<engine::Text> howManyText;
    int NumPlayersPerTeam = 1;

    void Increase();
    void Decrease();
    void ClampDatBoi();
    void SetTxt();

protected:
    void Start() override { SetTxt(); }
};
