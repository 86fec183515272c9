#pragma once
// Where the next reactor goes: a fixed table of the built-in arena's fuel-node squares, each side
// preferring the columns near its own edge, with rows under enemy fire marked down. Only squares
// the player can use count (a fuel node in the playable area, outside the other teams' exclusion
// zones); on a map where none of the table's squares is one, the table is made from the map's own
// fuel nodes, the nearer the player's edge the better. A square the player cannot walk up to, and
// the shop squares with the squares in front of them, are never chosen.

#include <functional>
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

    // A table of the given squares, rated 20 less the columns between them and edgeColumn.
    static PgenDesirabiltyMatrix FromSquares(const std::vector<Coord>& squares, int edgeColumn);

    void SwapForLeftPlayer() { sites = sitesL; }
    // Drops the squares for which keep is false, and rows left empty.
    void KeepOnly(const std::function<bool(Coord)>& keep);
    bool Empty() const { return sites.empty(); }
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

    // keep, when given, leaves out more squares (the strategist's plans set aside).
    static Coord IdentifyBestPgenSite(const AIController& controller,
                                      const std::function<bool(Coord)>& keep = nullptr);
    // A fuel node in the playable area, outside the other teams' exclusion zones.
    static bool IsUsableReactorSquare(Coord square, int teamnum);
};
