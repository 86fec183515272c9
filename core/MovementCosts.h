#pragma once
// What stepping onto a cell costs a computer player, for the grid search. The rules are fixed
// here; the arena facts they need (exclusion zones, playable volumes, turret beams, how long
// another player has stood still) come from the subclass the opponent subsystem provides.
//
// In order: another team's active exclusion zone or outside every playable volume: impassable;
// an empty cell: 1, or the beam cost when beams cover it; another player on it: 1 rising to 20
// over 6 s of standing still, impassable after that; the player's own block: 100; any other
// block: impassable.

#include <optional>
#include <vector>

#include "core/Coord.h"
#include "core/PathFinding.h"
#include "core/ThingGrid.h"

// A turret whose beam covers a cell.
struct BeamOwner {
    int PlayerNum = 0;
    bool TwoBlocksLong = false;  // a line of exactly two blocks
};

class MovementCosts {
public:
    MovementCosts(const ThingGrid& solids, int playerNum) : solids_(solids), playerNum_(playerNum) {}
    virtual ~MovementCosts() = default;

    // The four neighbours in VonNeumann order with their costs; impassable ones left out.
    std::vector<PositionAndCost> GetNeighbours(Coord position, Coord lastPos) const;
    // No value: impassable.
    std::optional<float> GetTraversalDifficulty(Coord here) const;
    // The first other player standing on the cell decides; 1 when nobody does.
    std::optional<float> GetOtherPlayerTraversalCost(Coord cord) const;
    static std::optional<float> CostOfPlayerStandingFor(float haventMovedTime);
    // Enemy beams 20 (40 with a two-block turret among them); only our own beams 1.5 (2).
    static float GetTraversalDifficultyOfZaptorBeams(const std::vector<BeamOwner>& beams, int playerNum);
    // 0 when the two steps keep their direction, else 0.1 (the movement search does not add it).
    static float AddTurnCost(Coord nextpos, Coord position, Coord LastPos);

protected:
    virtual bool AmIExcludedFromHere(Coord here) const = 0;
    virtual bool IsThisWithinMapVolumes(Coord here) const = 0;
    virtual std::vector<BeamOwner> GetBeamsHere(Coord here) const = 0;
    // Seconds since that player last changed cell.
    virtual float HaventMovedTime(int playernum) const = 0;

private:
    const ThingGrid& solids_;
    int playerNum_;
};
