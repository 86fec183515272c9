#include "ai/ReachableSquares.h"

#include <deque>

#include "ai/AIController.h"
#include "ai/PathFinder.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

ReachableSquares::ReachableSquares(const AIController& controller) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    const PathFinder* paths = controller._PathFinder.get();
    if (!volumes || !paths || !Refs::Ref) return;
    const ThingGrid& solids = Refs::Ref->_SolidsGrid;
    area_ = volumes->GetMegaVolume();
    reached_.assign(static_cast<std::size_t>(area_.Size.x) * static_cast<std::size_t>(area_.Size.y), false);
    const Coord start = controller.Cell();
    if (IndexOf(start) < 0) return;
    reached_[IndexOf(start)] = true;
    std::deque<Coord> open{start};
    while (!open.empty()) {
        const Coord here = open.front();
        open.pop_front();
        for (const PositionAndCost& next : paths->GetNeighbours(here, here)) {
            const int index = IndexOf(next.Position);
            // The path search lets a route cross the player's own blocks at a high cost, yet a
            // character cannot step onto a block: a square walled in by its own blocks is out of reach.
            if (index < 0 || reached_[index] || solids.IsAnyBlockHere(next.Position)) continue;
            reached_[index] = true;
            open.push_back(next.Position);
        }
    }
}

int ReachableSquares::IndexOf(Coord square) const {
    const int x = square.x - area_.XMin(), y = square.y - area_.YMin();
    if (x < 0 || y < 0 || x >= area_.Size.x || y >= area_.Size.y) return -1;
    return y * area_.Size.x + x;
}

bool ReachableSquares::CanStandOn(Coord square) const {
    const int index = IndexOf(square);
    return index >= 0 && reached_[index];
}

bool ReachableSquares::CanWorkOn(Coord site) const {
    for (Coord next : site.VonNeumann())
        if (CanStandOn(next)) return true;
    return false;
}
