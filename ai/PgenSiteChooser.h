#pragma once
// Where the next reactor goes: a fixed table of the built-in arena's fuel-node squares, each side
// preferring the columns near its own edge, with rows under enemy fire marked down.

#include <utility>
#include <vector>

#include "core/Coord.h"

class AIController;

class PgenDesirabiltyMatrix {
public:
    // Row to (column, desirability), in table order.
    using Table = std::vector<std::pair<int, std::vector<std::pair<int, int>>>>;

    Table sites;   // the table in use; the right side's when made
    Table sitesL;  // the left side's

    PgenDesirabiltyMatrix();

    void SwapForLeftPlayer() { sites = sitesL; }
    std::vector<int> GetLanes() const;
    void SetLaneDesirability(int ykey, int change);
    // The free playable square of highest desirability (the first in table order among equals);
    // (0, 0) when every square holds a block or lies outside the playable area.
    Coord GetMostDesirable() const;
};

struct AIToolPgenSiteChooser {
    AIToolPgenSiteChooser() = delete;

    static constexpr int FiringEnemyRowPenalty = -20;
    static constexpr int EnemyTurretRowPenalty = -9;

    static Coord IdentifyBestPgenSite(const AIController& controller);
};
