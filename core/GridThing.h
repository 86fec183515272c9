#pragma once
// What the grids of things know of a block. The arena's Block derives from it: it owns these
// fields and carries out what a grid asks of it (explosions, turret starts and stops, keeping the
// turret lines up to date), so that core needs nothing from the arena. Every player character's
// body is a block too (kind Things::Player).

#include "core/Things.h"
#include "engine/Component.h"

class GridThing : public engine::Component {
public:
    Things WhatAmI = Things::Wall;
    int PlayerNum = 0;  // owner: a player number, 1000 neutral, 1001 universal
    int TeamNum = 0;
    bool CannotDestroy = false;  // a peer's explosion report may not destroy it

    bool IsPlayer() const { return WhatAmI == Things::Player; }
    bool IsPipe() const { return WhatAmI == Things::PipeSegment; }

    // The block has an energy role.
    virtual bool HasEnergyRole() const = 0;
    // Explodes the block for good (the shared explosion, not sent to peers).
    virtual void ActualSplode() = 0;
    // A peer's or a replay's turret start: the energy role takes a remote ball.
    virtual void RemoteBallArrived() = 0;
    // A peer's or a replay's turret stop.
    virtual void StopZapting() = 0;
    // A turret block entered or left a grid: the line combiner updates the lines.
    virtual void ZaptorEnteredGrid() = 0;
    virtual void ZaptorLeftGrid() = 0;
    // The grid changed in a way the turret line grid must recompute for (when it exists).
    virtual void GridLayoutChanged() = 0;
};
