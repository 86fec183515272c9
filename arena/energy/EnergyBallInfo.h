#pragma once
// One energy ball to be emitted: the cells it passes (the source's cell first, the destination's
// last), the block it is meant for, and a call to run when it is launched. Copies share the path.

#include <memory>
#include <vector>

#include "core/Callbacks.h"
#include "core/Coord.h"
#include "engine/Handle.h"

class Block;

using EnergyPath = std::shared_ptr<const std::vector<Coord>>;

struct EnergyBallInfo {
    EnergyPath mypath;  // at least one cell
    MyDel OnLaunch;     // usually empty
    // Kept with the record; delivery goes by the path's last cell.
    engine::Handle<Block> Dest;

    Coord FirstCell() const { return mypath->front(); }
    Coord LastCell() const { return mypath->back(); }
};
