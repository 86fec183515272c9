#pragma once
// How long each firing turret of a team has been shooting at nothing: a beam that runs out to the
// arena's edge hurts no block, yet the turret keeps drawing energy for every shot.

#include <optional>
#include <utility>
#include <vector>

#include "core/Coord.h"

class IdleZaptorWatch {
public:
    static constexpr float Seconds = 20.0f;

    // Looks at the team's turrets; run every frame.
    void Update(int team, float now);
    // The first turret that has fired at nothing for Seconds and more.
    std::optional<Coord> LongIdle(float now) const;

private:
    std::vector<std::pair<Coord, float>> idleSince_;  // the turret's square, and since when
};
