#pragma once
// One team's energy network: the grids of the team's energy elements. The roles of the team's
// blocks join it when their blocks are initialised and leave it when they leave the arena grid;
// every departure rebuilds all the team's grids, so a grid that the element held together falls
// apart into the groups still connected. Every 0.5 s of game time it runs the contract cycle over
// its grids. Nothing of it is sent to peers: every device runs the same rules.

#include <memory>
#include <vector>

#include "arena/energy/GridRebuild.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class Block;
class EnergyGrid;

class EnergyGrids : public engine::Component {
public:
    std::vector<std::shared_ptr<EnergyGrid>> TheGrids;

    // A block with an energy role was initialised: it joins every grid that takes it (merging
    // them into the first) or founds its own, then its role starts. Ignores a block without one
    // and a block that is in a grid already.
    void AddToGrids(Block& block);
    // A block with an energy role left the arena grid: its role stops and every grid is rebuilt.
    void RemoveFromGrids(Block& block);
    // Rebuilds one grid from its elements, in their order (keeping it when that gives it again).
    void ReDoGrid(EnergyGrid& grid);
    // The team's net production per cycle; only grids with a bank entry when bank is true.
    int GetNetEFlow(bool bank) const;
    // The same, worked out once a frame: every base of the team shows it on its gauge, and a sum
    // per gauge would cost bases x grids every frame.
    int NetEFlowThisFrame(bool bank) const;

protected:
    void Start() override { StartRoutine(CycleEnergyGrids()); }
    void OnDestroy() override;

private:
    engine::Routine CycleEnergyGrids();
    std::size_t IndexOf(const EnergyGrid& grid) const;

    std::vector<EnergyGrid*> takers_;  // AddToGrids' list, kept for its storage
    GridRebuild rebuild_;              // ReDoGrid's check, kept for its storage
    struct FrameFlow {
        int frame = -1;
        int flow = 0;
    };
    mutable FrameFlow flowThisFrame_[2];  // without, with the bank condition
};
