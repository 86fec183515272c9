#pragma once
// Stand-ins for the arena's blocks and the match's players, as the grids see them.

#include "core/GridThing.h"
#include "core/PlayerBase.h"
#include "core/ThingGrid.h"

// A block as the arena makes them: it leaves its grid when it explodes or is torn down.
class FakeBlock : public GridThing {
public:
    ThingGrid* grid = nullptr;
    Coord cell;
    bool energy = false;
    int splodes = 0, remoteBalls = 0, stops = 0, entered = 0, left = 0, layoutChanges = 0;

    bool HasEnergyRole() const override { return energy; }
    void ActualSplode() override {
        ++splodes;
        if (grid) grid->RemoveHere(cell, *this, true);
    }
    void RemoteBallArrived() override { ++remoteBalls; }
    void StopZapting() override { ++stops; }
    void ZaptorEnteredGrid() override { ++entered; }
    void ZaptorLeftGrid() override { ++left; }
    void GridLayoutChanged() override { ++layoutChanges; }

protected:
    void OnDisable() override {
        if (grid) grid->RemoveHere(cell, *this, false);
    }
};

class FakePlayer : public PlayerBase {
public:
    bool remote = false;
    int team = 0;
    bool IsRemote() const override { return remote; }
    int PlayerTeamNum() const override { return team; }
};
