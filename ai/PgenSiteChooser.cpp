#include "ai/PgenSiteChooser.h"

#include "ai/AIController.h"
#include "ai/Scanner.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

bool HasEnemy(ZaptorSituation lane) { return lane == ZaptorSituation::Enemy || lane == ZaptorSituation::both; }

}  // namespace

PgenDesirabiltyMatrix::PgenDesirabiltyMatrix()
    : sites{{8, {{3, 2}, {6, 4}, {8, 6}, {10, 8}, {13, 10}}},
            {5, {{6, 3}, {8, 5}, {10, 7}}},
            {2, {{3, 2}, {6, 4}, {8, 6}, {10, 8}, {13, 10}}}},
      sitesL{{8, {{3, 10}, {6, 8}, {8, 6}, {10, 4}, {13, 2}}},
             {5, {{6, 7}, {8, 5}, {10, 3}}},
             {2, {{3, 10}, {6, 8}, {8, 6}, {10, 4}, {13, 2}}}} {}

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
    int bestValue = -100;
    const ThingGrid& solids = Refs::Ref->_SolidsGrid;
    const VolumesManager* volumes = VolumesManager::Instance.get();
    for (const auto& [row, columns] : sites)
        for (const auto& [column, desirability] : columns) {
            // On a map unlike the built-in arena some squares lie outside the playable area.
            if (solids.IsAnyBlockHere({column, row}) || (volumes && !volumes->IsThisWithinMapVolumes({column, row})))
                continue;
            if (desirability > bestValue) {
                best = {column, row};
                bestValue = desirability;
            }
        }
    return best;
}

Coord AIToolPgenSiteChooser::IdentifyBestPgenSite(const AIController& controller) {
    PgenDesirabiltyMatrix matrix;
    if (controller.Side() == LeftRight::Left) matrix.SwapForLeftPlayer();
    const int me = controller.PlayerNum();
    for (int row : matrix.GetLanes()) {
        if (HasEnemy(Scanner::scanForZaptorsInThisLane(row, me, true)))
            matrix.SetLaneDesirability(row, FiringEnemyRowPenalty);
        else if (HasEnemy(Scanner::scanForZaptorsInThisLane(row, me, false)))
            matrix.SetLaneDesirability(row, EnemyTurretRowPenalty);
    }
    return matrix.GetMostDesirable();
}
