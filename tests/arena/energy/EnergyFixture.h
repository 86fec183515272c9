#pragma once
// An arena for the energy network's tests: team 1 (player 1) with its energy network, and helpers
// that lay pipes, reactors, fuel nodes, independent shops and bases the way a map does.

#include <algorithm>
#include <string>
#include <vector>

#include "arena/ArenaFixture.h"
#include "arena/EnergyBlock.h"
#include "arena/EnergyGrids.h"
#include "arena/PowerNode.h"
#include "arena/energy/EnergyGrid.h"
#include "maps/MapFuelNode.h"

namespace energytest {

// A consumer that takes up to want units of the grid's energy each cycle and counts what reaches it.
class ProbeRole : public EnergyBlock {
public:
    int want = 0;
    std::vector<int> offered;  // the grid's energy when each cycle reached it
    bool bankConnected = false;
    int arrivals = 0;

    void ConsumeEnergy(int& energy, bool bank, EnergyGrid&) override {
        offered.push_back(energy);
        bankConnected = bank;
        energy -= std::min(want, energy);
    }
    void BallArrived() override { ++arrivals; }
};

class EnergyTest : public arenatest::ArenaTest {
protected:
    EnergyTest() {
        MakePlayer(1, 1);
        tinfra().CreateEnergyGridAndTeamForBaseOrBlocks(1);
    }

    EnergyGrids& grids(int team = 1) { return *tinfra().GetMyTeamsEnergyGrid(team); }
    static EnergyGrid* GridOf(const Block& block) { return block.Energon->EGridImIn; }

    // A block of the kind, with the role's refused directions set before it joins, as the loader does.
    Block& Place(const std::string& templateName, Coord cell, std::vector<Direction> dcon = {},
                 int team = 1) {
        Block* block = engine::Instantiate<Block>(templateName, cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = team;
        block->PlayerNum = team == 1 ? 1 : team;
        if (!dcon.empty()) block->Energon->DontConnectInTheseDirections = std::move(dcon);
        block->Init();
        return *block;
    }
    Block& Pipe(Coord cell, std::vector<Direction> dcon = {}, int team = 1) {
        return Place("EnergyPipe", cell, std::move(dcon), team);
    }
    Block& Reactor(Coord cell, int team = 1) { return Place("Pgen", cell, {}, team); }
    // A plain block carrying a probe role.
    Block& Probe(Coord cell, int want = 0, int team = 1) {
        engine::GameObject* object = world.CreateGameObject("probe");
        object->transform().SetPosition(cell.ToVec3(0));
        auto* block = object->AddComponent<Block>();
        auto* role = object->AddComponent<ProbeRole>();
        role->want = want;
        block->Energon = role;
        block->TeamNum = team;
        block->PlayerNum = team;
        block->Init();
        return *block;
    }
    static ProbeRole& ProbeOf(const Block& block) { return static_cast<ProbeRole&>(*block.Energon); }
    // A row of pipes from one cell to another, both included.
    void PipeRow(Coord from, Coord to) {
        const Coord step{(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
        for (Coord c = from;; c = c + step) {
            Pipe(c);
            if (c == to) break;
        }
    }
    Block& FuelNode(Coord cell, DamageType power) {
        auto* node = engine::Instantiate<::PowerNode>("FuelNode", cell.ToVec3(1.9f), engine::Vector3{});
        node->blok->PlayerNum = node->blok->TeamNum = 1000;
        node->Init(MapFuelNode(cell.ToVec3(0), power));
        return *node->blok;
    }
    // A base facing Right with its wall at the cell: bank entries at wall + (-2, 1) and (-2, -1).
    Infrastructure& Base(Coord wall, int energy, int team = 1, int id = 0) {
        Infrastructure& base = MakeBase(team, id, wall, Direction::Right, energy);
        bases().IntialiseAllBases();
        return base;
    }
    // Picked up: the component is disabled and the block leaves its grids.
    static void PickUp(Block& block) { block.SetEnabled(false); }
};

}  // namespace energytest
