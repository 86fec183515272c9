#pragma once
// How long each turret of a team has hurt nothing: a beam that runs out to the arena's edge, or
// that meets an equal beam head-on in a duel neither side wins, hurts no block, yet the turret
// keeps drawing energy for every shot. The count goes on while it charges between shots; only a
// shot that hurts a block ends it.

#include <utility>
#include <vector>

#include "core/Coord.h"

class IdleZaptorWatch {
public:
    static constexpr float Seconds = 20.0f;

    // Looks at the team's turrets; run every frame.
    void Update(int team, float now);
    // The turrets that have hurt nothing for Seconds and more, in the team list's order.
    std::vector<Coord> LongIdle(float now) const;

private:
    std::vector<std::pair<Coord, float>> idleSince_;  // the turret's square, and since when
};
