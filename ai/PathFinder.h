#pragma once
// The movement costs of one computer player for the grid search: the rules are those of
// core/MovementCosts.h; the arena answers its questions (exclusion zones, playable volumes, the
// beams over a cell and how long another player has stood still).

#include <optional>
#include <vector>

#include "core/MovementCosts.h"

class AIController;

class PathFinder : public MovementCosts {
public:
    explicit PathFinder(AIController& controller);

    AIController& controller;

    // The search from the player's square with these costs and the Manhattan estimate.
    std::vector<Coord> GetPathFromTo(Coord from, Coord to) const;

protected:
    bool AmIExcludedFromHere(Coord here) const override;
    bool IsThisWithinMapVolumes(Coord here) const override;
    std::vector<BeamOwner> GetBeamsHere(Coord here) const override;
    float HaventMovedTime(int playernum) const override;
};
