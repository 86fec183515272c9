/*
 * Picks the square for a reactor by narrowing and rating a table. IdentifyBestPgenSite takes the
 * built-in table for the player's side, drops the unusable squares, falls back to the map's own
 * nodes when nothing is left, marks down rows with enemy turrets and returns the best free square.
 * The order matters, since filtering and marking down change only the table in use.
 */
#include "ai/PgenSiteChooser.h"

#include <algorithm>
#include <cstdlib>

#include "ai/AIController.h"
#include "ai/ReachableSquares.h"
#include "ai/Scanner.h"
#include "arena/Block.h"
#include "arena/ExclusionZonesManager.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

bool HasEnemy(ZaptorSituation lane) { return lane == ZaptorSituation::Enemy || lane == ZaptorSituation::both; }

}  // namespace

// Both tables hold the same squares with the ratings reversed: in row 8, column 3 rates 2 for the
// right side and 10 for the left, column 13 the other way round.
PgenDesirabiltyMatrix::PgenDesirabiltyMatrix()
    : sites{{8, {{3, 2}, {6, 4}, {8, 6}, {10, 8}, {13, 10}}},
            {5, {{6, 3}, {8, 5}, {10, 7}}},
            {2, {{3, 2}, {6, 4}, {8, 6}, {10, 8}, {13, 10}}}},
      sitesL{{8, {{3, 10}, {6, 8}, {8, 6}, {10, 4}, {13, 2}}},
             {5, {{6, 7}, {8, 5}, {10, 3}}},
             {2, {{3, 10}, {6, 8}, {8, 6}, {10, 4}, {13, 2}}}} {}

PgenDesirabiltyMatrix PgenDesirabiltyMatrix::FromSquares(const std::vector<Coord>& squares, int edgeColumn) {
    PgenDesirabiltyMatrix matrix;
    matrix.sites.clear();
    for (Coord square : squares) {
        auto row = std::find_if(matrix.sites.begin(), matrix.sites.end(),
                                [&](const auto& entry) { return entry.first == square.y; });
        // A new row goes at the end, so rows stand in the order their first square was given,
        // which later settles ties.
        if (row == matrix.sites.end()) row = matrix.sites.insert(matrix.sites.end(), {square.y, {}});
        // With the edge at column 16, a square in column 13 rates 20 - 3 = 17.
        row->second.emplace_back(square.x, 20 - std::abs(square.x - edgeColumn));
    }
    // Both tables are made equal because edgeColumn already accounts for the side; swapping
    // afterwards changes nothing.
    matrix.sitesL = matrix.sites;
    return matrix;
}

void PgenDesirabiltyMatrix::KeepOnly(const std::function<bool(Coord)>& keep) {
    for (auto& [row, columns] : sites)
        std::erase_if(columns, [&, y = row](const auto& column) { return !keep({column.first, y}); });
    std::erase_if(sites, [](const auto& row) { return row.second.empty(); });
}

std::vector<int> PgenDesirabiltyMatrix::GetLanes() const {
    std::vector<int> lanes;
    for (const auto& [row, columns] : sites) lanes.push_back(row);
    return lanes;
}

void PgenDesirabiltyMatrix::SetLaneDesirability(int ykey, int change) {
    for (auto& [row, columns] : sites)
        if (row == ykey)
            for (auto& [column, desirability] : columns) desirability += change;
}

Coord PgenDesirabiltyMatrix::GetMostDesirable() const {
    Coord best{0, 0};
    // A square rated -100 or less is never chosen.
    int bestValue = -100;
    const ThingGrid& solids = Refs::Ref->_SolidsGrid;
    for (const auto& [row, columns] : sites)
        for (const auto& [column, desirability] : columns) {
            if (solids.IsAnyBlockHere({column, row})) continue;
            // The strict comparison keeps the earlier square when two rate the same.
            if (desirability > bestValue) {
                best = {column, row};
                bestValue = desirability;
            }
        }
    return best;
}

bool AIToolPgenSiteChooser::IsUsableReactorSquare(Coord square, int teamnum) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    const ExclusionZonesManager* zones = ExclusionZonesManager::Instance.get();
    // Without a volumes manager no square is usable; without a zones manager none is excluded.
    return Refs::Ref->_PowerNodes.IsSomethingHere(square) && volumes && volumes->IsThisWithinMapVolumes(square) &&
           !(zones && zones->AmIExcludedFromHere(square, teamnum));
}

Coord AIToolPgenSiteChooser::IdentifyBestPgenSite(const AIController& controller,
                                                  const std::function<bool(Coord)>& keep) {
    const int team = controller.TeamNum();
    const ReachableSquares reach(controller);
    const auto usable = [&](Coord square) {
        return IsUsableReactorSquare(square, team) && !controller.NeverBuildHere(square) && reach.CanWorkOn(square) &&
               (!keep || keep(square));
    };
    PgenDesirabiltyMatrix matrix;
    // The swap must come before KeepOnly, which filters sites alone; swapping later would bring
    // the dropped squares back.
    if (controller.Side() == LeftRight::Left) matrix.SwapForLeftPlayer();
    matrix.KeepOnly(usable);
    if (matrix.Empty()) {
        std::vector<Coord> nodes;
        for (const Block* node : Refs::Ref->_PowerNodes.GetAll())
            if (node && usable(node->Position)) nodes.push_back(node->Position);
        const VolumesManager* volumes = VolumesManager::Instance.get();
        // Without volumes the node list is empty too, as usable refuses every square, so the zero
        // rectangle rates nothing and the result is (0, 0).
        const CoordRect area = volumes ? volumes->GetMegaVolume() : CoordRect::Zero;
        matrix = PgenDesirabiltyMatrix::FromSquares(
            nodes, controller.Side() == LeftRight::Right ? area.XMax() : area.XMin());
    }
    const int me = controller.PlayerNum();
    for (int row : matrix.GetLanes()) {
        // The penalties do not add up. A built-in square rated 10 falls to -10 in a row under fire
        // and to 1 in a row with a silent turret, below the lowest unmarked rating of 2.
        if (HasEnemy(Scanner::scanForZaptorsInThisLane(row, me, true)))
            matrix.SetLaneDesirability(row, FiringEnemyRowPenalty);
        else if (HasEnemy(Scanner::scanForZaptorsInThisLane(row, me, false)))
            matrix.SetLaneDesirability(row, EnemyTurretRowPenalty);
    }
    return matrix.GetMostDesirable();
}
