#pragma once
// Best-first grid search over cells, driven by the caller's neighbour, estimate and success
// functions. The computer players' movement, their connection tool and the energy network's
// source search all use it.
//
// Rules callers rely on:
// - The node taken next is the open node with the lowest F; among equal F the one created last;
//   when every open F is above 1000, the oldest open node.
// - A cell gets a node once: the first route that reaches it fixes it (no revisits), so the route
//   found need not be the cheapest.
// - The success check sees each taken node once, in order, before it is expanded (the start node
//   first), except a node on the goal; it may have side effects, and true ends the search there.
// - Result on success: the node's route followed by the goal cell. When the open list runs out:
//   the last expanded node's route followed by that node's own cell (callers check the end).
// Each search keeps its own state, so a callback may safely run a search of its own.

#include <functional>
#include <vector>

#include "core/Coord.h"

struct PositionAndCost {
    Coord Position;
    float TraversalCost = 0;

    PositionAndCost() = default;
    PositionAndCost(Coord pos, float cost) : Position(pos), TraversalCost(cost) {}
};

// A node as the success check sees it.
struct AStarNode {
    Coord position;
    float F = 0;  // G plus the estimate from position to the goal
    float G = 0;  // sum of entry costs from the start
    // The cells from the start up to, not including, position; empty for the start node.
    std::vector<Coord> whereIcamefrom;
};

using GetNeighboursForAStar = std::function<std::vector<PositionAndCost>(Coord pos, Coord lastpos)>;
using GetHeuristic = std::function<float(Coord pos, Coord goal)>;
using CustomSucessCheck = std::function<bool(const AStarNode& nodeBeingConsidered)>;

struct AStarSearch {
    AStarSearch() = delete;

    // customcheck may be empty.
    static std::vector<Coord> GetPathFromTo(Coord startpos, Coord gool,
                                            const GetNeighboursForAStar& getneighbs,
                                            const GetHeuristic& heuristic,
                                            const CustomSucessCheck& customcheck = {});

    static float ManhattanHeuristic(Coord pos, Coord goal);
};
