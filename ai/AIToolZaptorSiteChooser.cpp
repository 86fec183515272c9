/*
 * Answers each placement question by looking along rows of the solids grid. FindBestZaptorSite
 * picks a lane, then a column in it, and repeats with that lane left out while the caller rejects
 * the square. The super and cheese searches instead rate what a beam would hit from given squares
 * and keep a site only when its rating is above 0. Steps hand results on through the public
 * fields, and the four searches that take an AIController store it first, because the helpers
 * dereference it.
 */
#include "ai/AIToolZaptorSiteChooser.h"

#include <algorithm>

#include "ai/AIController.h"
#include "ai/DebugViews.h"
#include "ai/Scanner.h"
#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "maps/VolumesManager.h"

namespace {

constexpr int NoPriority = 100;
constexpr int BeamReach = 17;
constexpr int ColumnsBeyondTheFarEdge = 2;
// Ratings of Wall, Pgen and Zaptor targets: super, cheese, super-cheese.
constexpr int TargetRatings[3][3] = {{7, 8, 10}, {8, 10, 7}, {8, 9, 7}};
constexpr int ShopRatings[3] = {9, 9, 10};

const ThingGrid& Solids() { return Refs::Ref->_SolidsGrid; }

// The kind's number is the table column, so Things must keep Wall, Pgen and Zaptor at 0 to 2. A
// shop has its own table, giving 10 in group 2, and other kinds rate 0.
int Rate(Things target, int group) {
    const int kind = static_cast<int>(target);
    if (kind >= 0 && kind <= 2) return TargetRatings[group][kind];
    return target == Things::Shop ? ShopRatings[group] : 0;
}

const Zaptor* RoleOf(const Block& block) { return dynamic_cast<const Zaptor*>(block.Energon.get()); }

}  // namespace

Things AIToolZaptorSiteChooser::GetZaptorTargetThing(Coord zaptor, Coord dir, int myplayernum) {
    Coord square = zaptor;
    for (int i = 0; i < BeamReach; ++i) {
        square = square + dir;
        // Empty squares let the beam go on; the first block met settles the answer, so an enemy
        // standing behind another block is not seen.
        if (!Solids().IsAnyBlockHere(square)) continue;
        const Block* block = Solids().GetEnemyBlockHere(square, myplayernum);
        return block ? block->WhatAmI : Things::Nothing;
    }
    return Things::Nothing;
}

int AIToolZaptorSiteChooser::GetSuperTargetRating(Things target) { return Rate(target, 0); }
int AIToolZaptorSiteChooser::GetCheezTargetRating(Things target) { return Rate(target, 1); }
int AIToolZaptorSiteChooser::GetSuperCheezTargetRating(Things target) { return Rate(target, 2); }

int AIToolZaptorSiteChooser::RateTarget(Coord from, int (*rating)(Things)) const {
    return rating(GetZaptorTargetThing(from, controller->CoordTowardsThem(), controller->PlayerNum()));
}

Coord AIToolZaptorSiteChooser::FindBestZaptorSite(const AIController& control, const std::function<bool(Coord)>& usable) {
    controller = &control;
    passedLanes_.clear();
    for (;;) {
        // Cleared on each pass, or a success in the lane before would be taken for this one.
        Ysucceeded = Xsucceeded = false;
        FindBestLaneToAttack();
        if (!Ysucceeded) return {0, 0};
        FindBestXPosForZaptor();
        const Coord site{zaptorXpos, lanetoattack};
        if (!usable) return Xsucceeded ? site : Coord{0, 0};
        if (Xsucceeded && usable(site)) return site;
        passedLanes_.push_back(lanetoattack);  // each pass leaves out one more lane, so this ends
    }
}

void AIToolZaptorSiteChooser::FindBestLaneToAttack() {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    if (!volumes) return;
    const CoordRect area = volumes->GetMegaVolume();
    // The enemy's shops stand just beyond the playable area's far edge: the scan goes on to them,
    // or a side with no blocks in the field could never be attacked.
    std::vector<int> scan = Scanner::GetScanXPositions(controller->Side(), 1);
    const bool right = controller->Side() == LeftRight::Right;
    for (int beyond = 1; beyond <= ColumnsBeyondTheFarEdge; ++beyond)
        scan.push_back(right ? area.XMin() - beyond : area.XMax() + beyond);
    int best = NoPriority;
    for (int y = area.YMin(); y <= area.YMax(); ++y) {
        if (std::find(passedLanes_.begin(), passedLanes_.end(), y) != passedLanes_.end()) continue;
        const ZaptorSituation lane = Scanner::scanForZaptorsInThisLane(y, controller->PlayerNum(), true);
        if (lane == ZaptorSituation::Friendly || lane == ZaptorSituation::both) {
            PathVisualiserGrid::Mark({5, y}, 9);
            continue;
        }
        // A lane with only enemy turrets wins at once, even over a good priority already found in
        // a lower row.
        if (lane == ZaptorSituation::Enemy) {
            PathVisualiserGrid::Mark({5, y}, 0);
            lanetoattack = y;
            Ysucceeded = true;
            return;
        }
        const int priority = GetPriorityOfThisLane(y, scan);
        PathVisualiserGrid::Mark({5, y}, static_cast<float>(priority));
        // Lower is better and a tie keeps the earlier row: priorities 4, 2, 2 pick the second. A
        // lane without a target has 100, which never beats the starting value.
        if (priority < best) {
            lanetoattack = y;
            Ysucceeded = true;
            best = priority;
        }
    }
}

// The order of scanpositions decides, not the best target in the lane: a wall met before a Pgen
// gives 4. Enemy blocks of other kinds are passed over.
int AIToolZaptorSiteChooser::GetPriorityOfThisLane(int y, const std::vector<int>& scanpositions) const {
    for (int x : scanpositions) {
        const Block* enemy = Solids().GetEnemyBlockHere({x, y}, controller->PlayerNum());
        if (!enemy) continue;
        if (enemy->WhatAmI == Things::Pgen) return 2;
        if (enemy->WhatAmI == Things::Shop) return 3;
        if (enemy->WhatAmI == Things::Wall) return 4;
    }
    return NoPriority;
}

void AIToolZaptorSiteChooser::FindBestXPosForZaptor() {
    if (!Ysucceeded) return;
    // The first column with an answer settles the search: true takes it, while false ends the
    // method with no column. The layer scan below runs only when every column here is undecided.
    for (int x : Scanner::GetScanXPositions(DirectionTools::Reverse(controller->Side()), 3)) {
        const std::optional<bool> answer = NeighbourScan(x);
        if (!answer) continue;
        if (*answer) {
            zaptorXpos = x;
            Xsucceeded = true;
        }
        return;
    }
    // Starting at 50 keeps out columns that LayerFillScan rates 100. A distance of 1 or 2 stops
    // the search at once, otherwise the smallest distance wins.
    int best = 50;
    for (int x : Scanner::GetScanXPositions(controller->Side(), 3)) {
        const int distance = LayerFillScan(x);
        if (distance >= best) continue;
        zaptorXpos = x;
        Xsucceeded = true;
        if (distance < 3) return;
        best = distance;
    }
}

// The block on the outward side has the last word: one of the player's turrets, or a block without
// a connection, gives false. The squares above and below can only give true; an unconnected block
// there leaves the column undecided.
std::optional<bool> AIToolZaptorSiteChooser::NeighbourScan(int xpos) const {
    const int me = controller->PlayerNum();
    const Coord square{xpos, lanetoattack};
    const Coord out = DirectionTools::DirToCoord(controller->Outward());
    if (const Block* behind = Solids().GetMyBlockHere(square + out, me)) {
        if (behind->WhatAmI == Things::Zaptor) return false;
        return CheckBlockConnected(*behind);
    }
    for (Coord side : {Coord{0, 1}, Coord{0, -1}})
        if (const Block* beside = Solids().GetMyBlockHere(square + side, me); beside && CheckBlockConnected(*beside))
            return true;
    return std::nullopt;
}

bool AIToolZaptorSiteChooser::CheckBlockConnected(const Block& blok) {
    const EnergyBlock* role = blok.Energon.get();
    return role && role->EGridImIn && role->EGridImIn->Connected();
}

// Searches up and down in step for the nearest of the player's blocks; another block or the map's
// edge closes a direction. With the edge 2 rows down and an own block 3 rows up, distance 2 closes
// the way down and 3 is returned.
int AIToolZaptorSiteChooser::LayerFillScan(int xpos) const {
    bool upOpen = true, downOpen = true;
    for (int distance = 1; upOpen || downOpen; ++distance) {
        for (int sign : {1, -1}) {
            bool& open = sign > 0 ? upOpen : downOpen;
            if (!open) continue;
            const std::optional<bool> answer = evaluateSquare({xpos, lanetoattack + sign * distance});
            if (answer && *answer) return distance;
            if (answer) open = false;
        }
    }
    return NoPriority;
}

// True is one of the player's blocks, false a square that stops the scan, and no value an empty
// square to look past. Answering false outside the map is what lets LayerFillScan end.
std::optional<bool> AIToolZaptorSiteChooser::evaluateSquare(Coord square) const {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    if (!volumes || !volumes->IsThisWithinMapVolumes(square)) return false;
    if (!Solids().IsAnyBlockHere(square)) return std::nullopt;
    return Solids().IsOneOfMyBlocksHere(square, controller->PlayerNum());
}

Coord AIToolZaptorSiteChooser::FindBestSuperZaptorSite(const AIController& control) {
    controller = &control;
    const ZaptorGrid* grid = ZaptorGrid::Instance.get();
    if (!grid) return {0, 0};
    const Block* kept = nullptr;
    int keptRating = 0;
    for (const auto& handle : grid->GetTeamsZaptors(control.TeamNum())) {
        const Block* block = handle.get();
        const Zaptor* role = block ? RoleOf(*block) : nullptr;
        if (!role || !role->IsMuzzle() || role->_DamageType != DamageType::OneNormal) continue;
        const Coord front = block->Position + control.CoordTowardsThem();
        const Coord back = block->Position + control.CoordTowardsMe();
        // One free neighbour is enough. The last line relies on this when it takes the back square
        // without testing it.
        if (Solids().IsAnyBlockHere(front) && Solids().IsAnyBlockHere(back)) continue;
        const int rating = RateTarget(block->Position, GetSuperTargetRating);
        if (rating > keptRating) {
            kept = block;
            keptRating = rating;
        }
    }
    if (!kept) return {0, 0};
    const Coord front = kept->Position + control.CoordTowardsThem();
    return Solids().IsAnyBlockHere(front) ? kept->Position + control.CoordTowardsMe() : front;
}

CoordRect AIToolZaptorSiteChooser::FindBestCheezSite(const AIController& control) {
    controller = &control;
    // List order decides here, not the rating: {6, 5} is taken before {8, 5} even when the latter
    // rates higher.
    for (Coord site : CheezSites)
        if (RateCheezSite(site) > 0) return CoordRect(site, site + control.CoordTowardsThem());
    return CoordRect::Zero;
}

int AIToolZaptorSiteChooser::RateCheezSite(Coord site) const {
    const Coord front = site + controller->CoordTowardsThem();
    if (Solids().IsAnyBlockHere(site) || Solids().IsAnyBlockHere(front)) return 0;
    return RateTarget(front, GetCheezTargetRating);
}

CoordRect AIToolZaptorSiteChooser::FindBestSuperCheezSite(const AIController& control) {
    controller = &control;
    currentCheezrating = 0;
    for (Coord site : CheezSites) {
        const CoordAndRating best = GetBestCheezCoord(site);
        if (best.Rating > currentCheezrating) {
            currentCheezrating = best.Rating;
            currentCheezSite = site;
            currentCheezZaptorSite = best.ZaptorPos;
        }
        // No super-cheese rating exceeds 10, so later sites could not win and stopping changes
        // nothing.
        if (currentCheezrating >= 10) break;
    }
    if (currentCheezrating <= 0) return CoordRect::Zero;
    return CoordRect(currentCheezSite, currentCheezZaptorSite);
}

// An occupied site, or one with no target in line, returns the default rating 0, which the caller
// takes as no site. On a tie the earlier candidate stays, so the square towards the enemy comes
// before those above and below.
AIToolZaptorSiteChooser::CoordAndRating AIToolZaptorSiteChooser::GetBestCheezCoord(Coord site) const {
    CoordAndRating best;
    if (Solids().IsAnyBlockHere(site)) return best;
    for (Coord candidate : GetCheezSites(site)) {
        if (Solids().IsAnyBlockHere(candidate)) continue;
        const int rating = RateTarget(candidate, GetSuperCheezTargetRating);
        if (rating > best.Rating) best = {candidate, rating};
    }
    return best;
}

std::vector<Coord> AIToolZaptorSiteChooser::GetCheezSites(Coord pgensite) const {
    return {pgensite + controller->CoordTowardsThem(), pgensite + Coord{0, 1}, pgensite + Coord{0, -1}};
}
