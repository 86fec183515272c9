#pragma once
// The exit tile of the practice arena, where a player waits while matchmaking searches or while
// hosting: stepping on it leaves the arena (stopping the search or the hosting first). The
// walkable room's step-on trigger calls SteppedOn with the number of the player on the tile.

#include "engine/Component.h"

class ExitSearch : public engine::Component {
public:
    void SteppedOn(int nuthin);
};
