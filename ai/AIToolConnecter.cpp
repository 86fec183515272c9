/*
 * Finds the cheapest set of squares to fill by running A* with a zero heuristic, so cost alone
 * orders the search. GetNeighboursForAStar supplies the steps, CustomSucessCheck ends the search
 * and sets suceeded, and the path is then reduced to the squares still lacking an own block. Both
 * callbacks read controller, which GetShortestConnectionPathToThis sets first.
 */
#include "ai/AIToolConnecter.h"

#include <algorithm>

#include "ai/AIController.h"
#include "ai/DebugViews.h"
#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/energy/EnergyGrid.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

const ThingGrid& Solids() { return Refs::Ref->_SolidsGrid; }

// The grid of the own block on the square, or null.
const EnergyGrid* GridOfMyBlock(Coord cord, int playernum) {
    const Block* block = Solids().GetMyBlockHere(cord, playernum);
    const EnergyBlock* role = block ? block->Energon.get() : nullptr;
    return role ? role->EGridImIn : nullptr;
}

bool InPlayableArea(Coord square) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    return volumes && volumes->IsThisWithinMapVolumes(square);
}

}  // namespace

bool AIToolConnecter::IsThisBlockConnected(Coord cord, const AIController& controller) {
    const EnergyGrid* grid = GridOfMyBlock(cord, controller.PlayerNum());
    // A missing block, a block without an energy role and a role without a grid all count as not
    // connected.
    return grid && !grid->BankBlocks.empty();
}

bool AIToolConnecter::CanIConnectToThisBlockFromHere(Coord existingBlockcord, Coord fromhere, int playernum) {
    const Block* block = Solids().GetMyBlockHere(existingBlockcord, playernum);
    const EnergyGrid* grid = GridOfMyBlock(existingBlockcord, playernum);
    return block && grid && grid->ShouldIConnectInThisDirection(*block, fromhere);
}

std::optional<std::vector<Coord>> AIToolConnecter::GetShortestConnectionPathToThis(const AIController& control,
                                                                                   Coord thisblock) {
    controller = &control;
    // Cleared on each call, because the object may be reused and an earlier success would
    // otherwise carry over.
    suceeded = false;
    const Block* start = Solids().GetMyBlockHere(thisblock, control.PlayerNum());
    startblock = start ? start->Energon.get() : nullptr;
    // Coord::Null stands in for a goal, since the end is not known beforehand; the success check
    // decides it.
    std::vector<Coord> path = AStarSearch::GetPathFromTo(
        thisblock, Coord::Null, [this](Coord pos, Coord last) { return GetNeighboursForAStar(pos, last); },
        GetHeuristic, [this](const AStarNode& node) { return CustomSucessCheck(node); });
    if (!suceeded || path.size() < 2) return std::nullopt;
    // Both ends are own blocks, and own blocks between them need no filling either. A path (2, 3),
    // (3, 3), (4, 3), (5, 3) with an own block on (3, 3) leaves just (4, 3). An empty result means
    // nothing needs filling, unlike nullopt.
    path.pop_back();
    path.erase(path.begin());
    const int me = control.PlayerNum();
    std::erase_if(path, [me](Coord square) { return Solids().IsOneOfMyBlocksHere(square, me); });
    return path;
}

std::vector<PositionAndCost> AIToolConnecter::GetNeighboursForAStar(Coord position, Coord) const {
    std::vector<PositionAndCost> out;
    const int me = controller->PlayerNum();
    if (const EnergyGrid* grid = GridOfMyBlock(position, me))
        for (const auto& [cell, element] : grid->Elements) out.emplace_back(cell, 0.0f);
    for (Coord square : position.VonNeumann()) {
        if (Solids().IsEnemyBlockHere(square, me) || controller->IsIdleEnemyPlayerHere(square)) continue;
        if (Solids().GetEnergyBlocksHere(square, me)) {
            if (CanIConnectToThisBlockFromHere(square, position, me))
                out.emplace_back(square, 1.0f);
            else
                ConnectionVisualiserGrid::Mark(square, ConnectionVisualiserGrid::Refused);
            // Skips the fill test below: an own energy block is either entered through a side it
            // accepts or not at all.
            continue;
        }
        // Only squares of the playable area can be filled, and never a shop's.
        if (InPlayableArea(square) && !controller->NeverBuildHere(square)) out.emplace_back(square, 1.0f);
    }
    return out;
}

bool AIToolConnecter::CustomSucessCheck(const AStarNode& node) {
    // The start has no predecessor, so it cannot end the search itself.
    if (node.whereIcamefrom.empty() || !IsThisBlockConnected(node.position, *controller)) return false;
    // The direction is tested again because the free steps within a grid were added without that
    // test.
    if (!CanIConnectToThisBlockFromHere(node.position, node.whereIcamefrom.back(), controller->PlayerNum()))
        return false;
    suceeded = true;
    return true;
}
