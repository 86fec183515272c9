#pragma once
// The squares a computer player can walk to from where it stands, by the movement search's own
// rules (ai/PathFinder.h), found by one flood over the playable area. A block is built or picked up from a neighbouring
// square, so a site is workable when one of its neighbours is reachable.

#include <vector>

#include "core/Coord.h"
#include "core/CoordRect.h"

class AIController;

class ReachableSquares {
public:
    explicit ReachableSquares(const AIController& controller);

    bool CanStandOn(Coord square) const;
    bool CanWorkOn(Coord site) const;

private:
    int IndexOf(Coord square) const;  // -1 outside the area

    CoordRect area_ = CoordRect::Zero;
    std::vector<bool> reached_;
};
