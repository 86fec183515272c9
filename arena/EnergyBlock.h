#pragma once
// The energy role of a block (pipes, reactors, bank entries, independent shops, turrets, price
// slots), reached from the block as its Energon. Each role joins its team's energy grids when its
// block is initialised and leaves them when the block leaves the arena grid.

#include <vector>

#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Block;

class EnergyBlock : public engine::Component {
public:
    engine::Handle<Block> block;  // the block it serves, set by Startup
    bool StartedUp = false;
    // Directions in which this element does not connect (a map pipe's letters, a shop's facing...).
    std::vector<Direction> DontConnectInTheseDirections;

    virtual void SetFacing(Direction facing) { (void)facing; }
    virtual void Startup(Block& blok);
    // Ends the role's timed work.
    virtual void Stop();
    // A peer's or a replay's ball arrived (a turret starts firing).
    virtual void RemoteBallArrived() {}

    bool ShouldIConnectInThisDirection(Direction dir) const;
};
