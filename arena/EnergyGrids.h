#pragma once
// One team's energy network: the energy roles of the team's blocks join it when their blocks are
// initialised and leave it when they leave the arena grid.

#include "engine/Component.h"

class Block;

class EnergyGrids : public engine::Component {
public:
    // A block with an energy role was initialised; ignores a block without one.
    void AddToGrids(Block& block);
    // A block with an energy role left the arena grid.
    void RemoveFromGrids(Block& block);
};
