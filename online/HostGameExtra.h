#pragma once
// The host-game menu: a map list, the procedural options panel (shown for the Procedural map
// type), the players-per-team counter and the host button. With Local the button starts a match on
// this device on the chosen map; otherwise it hosts a lobby on that map and opens the lobby.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "maps/DefaultMapType.h"
#include "maps/PCGMapOptionsUI.h"
#include "match/LocalMultiMulti.h"

class HostGameExtra : public engine::Component {
public:
    inline static engine::Handle<HostGameExtra> Instance;
    // The next host-game menu built hosts a lobby instead of playing here (the host/join/spectate
    // menu opens it so).
    inline static bool OpenForHosting = false;

    engine::Handle<LocalMultiMulti> MultiMulti;
    engine::Handle<PCGMapOptionsUI> PcgOptions;
    DefaultMapType MapType = DefaultMapType::Arena;
    bool Local = false;

    // A map list entry was chosen while this menu is open.
    void MapSelected(DefaultMapType maptype);
    void HostButtonPressed();

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
