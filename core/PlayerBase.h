#pragma once
// What the registry and the grids know of a player character. The match's Player derives from it
// and answers from its match record.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class PlayerBase : public engine::Component {
public:
    // Driven by a peer or a replay rather than by this device.
    virtual bool IsRemote() const = 0;
    // The team number of the player's match record.
    virtual int PlayerTeamNum() const = 0;
};

// The arena's players by player number, in the order they were added.
using PlayerTable = engine::OrderedMap<int, engine::Handle<PlayerBase>>;
