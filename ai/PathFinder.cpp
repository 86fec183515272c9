/*
 * Feeds the live arena into the movement rules of its base class. The search asks GetNeighbours
 * for each step, and the overrides here answer from the zone, volume and turret singletons, looked
 * up anew on each call.
 */
#include "ai/PathFinder.h"

#include "ai/AIController.h"
#include "ai/OtherPlayerTraversalCostCalc.h"
#include "arena/Block.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

// Refs::Ref is dereferenced here, so the arena references must exist before a PathFinder is made.
PathFinder::PathFinder(AIController& control)
    : MovementCosts(Refs::Ref->_SolidsGrid, control.PlayerNum()), controller(control) {}

std::vector<Coord> PathFinder::GetPathFromTo(Coord from, Coord to) const {
    return AStarSearch::GetPathFromTo(
        from, to, [this](Coord pos, Coord last) { return GetNeighbours(pos, last); },
        AStarSearch::ManhattanHeuristic);
}

bool PathFinder::AmIExcludedFromHere(Coord here) const {
    const ExclusionZonesManager* zones = ExclusionZonesManager::Instance.get();
    return zones && zones->AmIExcludedFromHere(here, controller.TeamNum());
}

// A missing manager means the opposite of what it means for exclusion zones: without volumes no
// square is playable, without zones no square is excluded.
bool PathFinder::IsThisWithinMapVolumes(Coord here) const {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    return volumes && volumes->IsThisWithinMapVolumes(here);
}

std::vector<BeamOwner> PathFinder::GetBeamsHere(Coord here) const {
    std::vector<BeamOwner> owners;
    const ZaptorGrid* grid = ZaptorGrid::Instance.get();
    const BeamCells::Turrets* turrets = grid ? grid->GetBeamsHere(here) : nullptr;
    if (!turrets) return owners;
    for (const engine::Handle<Zaptor>& turret : *turrets) {
        const Zaptor* z = turret.get();
        const Block* block = z ? z->GetBlock() : nullptr;
        // A turret whose handle or block is gone has no owner to report, so its beam is left out.
        if (!block) continue;
        owners.push_back({block->PlayerNum, z->_DamageType == DamageType::TwoSuper});
    }
    return owners;
}

float PathFinder::HaventMovedTime(int playernum) const {
    return OtherPlayerTraversalCostCalc::HaventMovedTime(playernum);
}
