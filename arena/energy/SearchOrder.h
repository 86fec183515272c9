#pragma once
// The order in which a search from one cell of an energy grid takes the grid's cells: cheapest
// path first (a step onto a pipe costs less than onto another element), among equal costs the
// cell reached last, every cell once. A source search walks it and stops at the source that meets
// its demand. It depends only on the grid's elements and their connection rules, so a grid keeps
// one per start cell until those change (EnergyGrid::SearchOrderFrom).

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "arena/energy/EnergyBallInfo.h"
#include "core/Coord.h"

class EnergyGrid;

class SearchOrder {
public:
    struct Visit {
        Coord cell;
        int parent;  // the visit it was reached from; -1 for the start
    };

    // Runs the grid search from start with the grid's neighbour function.
    static std::shared_ptr<const SearchOrder> Find(const EnergyGrid& grid, Coord start);

    const std::vector<Visit>& Visits() const { return visits_; }
    // The visit that takes the cell; -1 for a cell the search does not reach.
    int VisitOf(Coord cell) const;
    // The cells from the start to the visit's cell, or from it back to the start when reverse;
    // made on first use and shared by every ball sent along it.
    const EnergyPath& PathTo(std::size_t visit, bool reverse) const;

private:
    std::vector<Visit> visits_;
    std::unordered_map<Coord, int> visitOf_;
    mutable std::vector<EnergyPath> forward_, backward_;
};
