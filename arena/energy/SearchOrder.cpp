/*
 * Runs one exhaustive search over a grid and records the cells in the order taken, each with the
 * index of the visit it came from. Paths are not stored by the search: PathTo rebuilds one by
 * following the parents and keeps it for later calls.
 */
#include "arena/energy/SearchOrder.h"

#include <algorithm>
#include <unordered_map>

#include "arena/energy/EnergyGrid.h"
#include "core/PathFinding.h"

std::shared_ptr<const SearchOrder> SearchOrder::Find(const EnergyGrid& grid, Coord start) {
    auto order = std::make_shared<SearchOrder>();
    std::unordered_map<Coord, int>& indexOf = order->visitOf_;
    // The goal is never reached and the check never succeeds, so the search takes every cell it
    // can reach; each cell's parent was taken before it.
    AStarSearch::GetPathFromTo(
        start, Coord::Null,
        [&grid](Coord position, Coord lastpos) { return grid.getneighbours(position, lastpos); },
        [](Coord, Coord) { return 0.0f; },
        [&](const AStarNode& node) {
            const int parent = node.whereIcamefrom.empty() ? -1 : indexOf.at(node.whereIcamefrom.back());
            // The index is read before the push below, so it equals the position the visit gets.
            indexOf.emplace(node.position, static_cast<int>(order->visits_.size()));
            order->visits_.push_back({node.position, parent});
            return false;
        });
    // One empty slot per visit, which PathTo indexes directly and fills on demand.
    order->forward_.resize(order->visits_.size());
    order->backward_.resize(order->visits_.size());
    return order;
}

int SearchOrder::VisitOf(Coord cell) const {
    const auto found = visitOf_.find(cell);
    return found == visitOf_.end() ? -1 : found->second;
}

// The visit must be a valid index, so a -1 from VisitOf may not be passed on. If visit 2 came from
// 1 and 1 from 0, the walk collects 2, 1, 0, which is the reverse path; the forward one is turned
// round.
const EnergyPath& SearchOrder::PathTo(std::size_t visit, bool reverse) const {
    EnergyPath& path = (reverse ? backward_ : forward_)[visit];
    if (path) return path;
    std::vector<Coord> cells;
    for (int at = static_cast<int>(visit); at >= 0; at = visits_[static_cast<std::size_t>(at)].parent)
        cells.push_back(visits_[static_cast<std::size_t>(at)].cell);
    if (!reverse) std::reverse(cells.begin(), cells.end());
    path = std::make_shared<const std::vector<Coord>>(std::move(cells));
    return path;
}
