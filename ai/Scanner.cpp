/*
 * Answers questions about one row of the arena from the turret grid and the solids grid. The lane
 * scan notes whose turrets it meets in two flags and folds them into one ZaptorSituation;
 * GetZaptorsBehindMe uses that scan as a quick test before walking the row square by square.
 */
#include "ai/Scanner.h"

#include "ai/AIController.h"
#include "arena/Block.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

ZaptorSituation Combine(bool friendly, bool enemy) {
    if (friendly && enemy) return ZaptorSituation::both;
    if (friendly) return ZaptorSituation::Friendly;
    return enemy ? ZaptorSituation::Enemy : ZaptorSituation::None;
}

}  // namespace

std::vector<int> Scanner::GetScanXPositions(LeftRight startfromthisside, int trimOnBothSides) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    if (!volumes) return {};
    const CoordRect area = volumes->GetMegaVolume();
    // With columns 0 to 16 and a trim of 2, the left side gets 2 up to 14 and the right side 14
    // down to 2.
    const int low = area.XMin() + trimOnBothSides, high = area.XMax() - trimOnBothSides;
    if (low > high) return {};
    return startfromthisside == LeftRight::Right ? CreateIntArray(high, low) : CreateIntArray(low, high);
}

std::vector<int> Scanner::CreateIntArray(int start, int end) {
    std::vector<int> values;
    const int step = start < end ? 1 : -1;
    for (int v = start;; v += step) {
        values.push_back(v);
        // Testing after the push includes the end, and gives one value when start equals end.
        if (v == end) break;
    }
    return values;
}

ZaptorSituation Scanner::scanForZaptorsInThisLane(int y, int playernum, bool scanBeams) {
    const ZaptorGrid* grid = ZaptorGrid::Instance.get();
    if (!grid) return ZaptorSituation::None;
    bool friendly = false, enemy = false;
    const auto note = [&](const Block* block) {
        // Friendly means the same player number, not the same team.
        if (!block) return;
        (block->PlayerNum == playernum ? friendly : enemy) = true;
    };
    if (scanBeams) {
        for (const auto& turret : grid->GetBeamlane(y))
            if (const Zaptor* z = turret.get()) note(z->GetBlock());
    } else {
        for (const auto& block : grid->GetZaptorBlocklane(y)) note(block.get());
    }
    return Combine(friendly, enemy);
}

Block* Scanner::GetZaptorsBehindMe(Coord me, const AIController& controller) {
    const int playernum = controller.PlayerNum();
    const ZaptorSituation lane = scanForZaptorsInThisLane(me.y, playernum, false);
    if (lane != ZaptorSituation::Friendly && lane != ZaptorSituation::both) return nullptr;
    const VolumesManager* volumes = VolumesManager::Instance.get();
    const ThingGrid& solids = Refs::Ref->_SolidsGrid;
    const Coord out = DirectionTools::DirToCoord(controller.Outward());
    // The test is made before the step, so the last square looked at may lie just outside the
    // volumes. Without a volumes manager the walk does not start.
    for (Coord square = me; volumes && volumes->IsThisWithinMapVolumes(square);) {
        square = square + out;
        // Players are passed over; the first other thing in the way ends the walk, whether or not
        // it is an own turret.
        if (solids.IsSomethingHere(square) && !solids.IsAnyPlayerHere(square))
            return solids.GetMyZaptorHere(square, playernum);
    }
    return nullptr;
}
