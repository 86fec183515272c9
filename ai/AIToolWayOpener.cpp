/*
 * Works outward from the fuel nodes: a usable node that is closed in has its neighbours tested for
 * weak walls, and a walk back from each such wall looks for a turret square. The caller's
 * ReachableSquares decides both what counts as closed in and where the player can work. Of the
 * sites found, the one closest to its wall is returned, and nothing is stored between calls.
 */
#include "ai/AIToolWayOpener.h"

#include "ai/AIController.h"
#include "ai/PgenSiteChooser.h"
#include "ai/ReachableSquares.h"
#include "arena/Block.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

const ThingGrid& Solids() { return Refs::Ref->_SolidsGrid; }

bool IsWeakWall(Coord square) {
    const Block* block = Solids().GetNeutralBlockHere(square);
    return block && block->WhatAmI == Things::WeakWall;
}

// Walking back from the wall towards the player's own side: the first free square the player can
// work on, before anything that would stop the beam.
std::optional<Coord> TurretSiteFacing(Coord wall, const AIController& controller, const ReachableSquares& reach,
                                      const VolumesManager& volumes) {
    const Coord back = controller.CoordTowardsMe();
    // A free square that is forbidden or out of reach is stepped over, while an occupied one ends
    // the walk even if good squares lie beyond it.
    for (Coord square = wall + back; volumes.IsThisWithinMapVolumes(square); square = square + back) {
        if (Solids().IsAnyBlockHere(square)) return std::nullopt;
        if (!controller.NeverBuildHere(square) && reach.CanWorkOn(square)) return square;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Coord> AIToolWayOpener::FindTurretSite(const AIController& controller, const ReachableSquares& reach) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    if (!volumes || !Refs::Ref) return std::nullopt;
    std::optional<Coord> best;
    int bestDistance = 0;
    for (const Block* node : Refs::Ref->_PowerNodes.GetAll()) {
        if (!node) continue;
        const Coord pocket = node->Position;
        if (Solids().IsAnyBlockHere(pocket) || reach.CanWorkOn(pocket) ||
            !AIToolPgenSiteChooser::IsUsableReactorSquare(pocket, controller.TeamNum()))
            continue;
        for (Coord wall : pocket.VonNeumann()) {
            if (!IsWeakWall(wall)) continue;
            const std::optional<Coord> site = TurretSiteFacing(wall, controller, reach, *volumes);
            if (!site) continue;
            const int distance = (*site - wall).ManhattanDist();
            // Only a strictly nearer site replaces the kept one: distances 3, 2, 2 keep the
            // second.
            if (!best || distance < bestDistance) {
                best = site;
                bestDistance = distance;
            }
        }
    }
    return best;
}
