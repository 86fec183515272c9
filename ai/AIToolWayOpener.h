#pragma once
// Fuel nodes in pockets closed by weak walls: the player cannot walk up to them, but a turret
// shooting the wall in front of it opens the way (a weak wall takes only a few shots). This finds
// the square for such a turret: free, workable, in line with a weak wall that borders a closed-in
// usable fuel node, with nothing between the turret and the wall.

#include <optional>

#include "core/Coord.h"

class AIController;
class ReachableSquares;

struct AIToolWayOpener {
    AIToolWayOpener() = delete;

    // The turret's square nearest its wall; none when no pocket can be opened so.
    static std::optional<Coord> FindTurretSite(const AIController& controller, const ReachableSquares& reach);
};
