/*
 * Keeps a running ball count beside the groups of holes that draw it. The set-up calls build the
 * groups through CreateHoles, or directly for a turret, and append them to HoleGroups, whose order
 * decides where balls land and which leave first. Arrivals and removals change the count first and
 * then touch a group only if the drawing has to follow, so the count can differ from what is
 * drawn. Groups are held by handle, and each pass over them skips those that are gone.
 */
#include "arena/receptacles/Receptacles.h"

#include "arena/receptacles/ReceptacleTemplates.h"
#include "core/DirectionTools.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

void Receptacles::InitBank(const engine::Vector3& firstholepos, float Ygap, float Xgap,
                           const ColourPalette& pal, int numberofgroups) {
    int holes = 10000;  // more than enough: every row takes all five
    // CreateHoles adds the display's position again, so the world position is made relative here.
    const engine::Vector3 offset = firstholepos - transform().position();
    for (int i = 0; i < numberofgroups; ++i)
        CreateHoles(holes, offset + engine::Vector3{0, Ygap * static_cast<float>(i), 0}, pal.HighLightColour,
                    pal.BaseColour, true, false, Xgap);
}

void Receptacles::Init(int numberofholes, Direction dir, const ColourPalette& pal, bool /*isZaptor*/,
                       bool isShop) {
    // The loop ends only because CreateHoles lowers numberofholes, here a local copy. With five
    // holes to a group, 12 holes leave 7, then 2, then none: three groups, at 0, 1 and 2 steps
    // along dir.
    const Coord step = DirectionTools::DirToCoord(dir);
    for (int group = 0; numberofholes > 0; ++group) {
        const engine::Vector3 offset = step.ToVec3(0) * static_cast<float>(group);
        CreateHoles(numberofholes, offset, pal.HighLightColour, pal.BaseColour, true, isShop, 0);
    }
}

void Receptacles::InitZaptor(int numberofholes, const ColourPalette& pal,
                             const engine::Vector3& EndRelativePos) {
    auto* group =
        engine::Instantiate<ReceptacleGroup>(ReceptacleTemplates::Names().ZaptorHolegroup,
                                             transform().position(), engine::Vector3::zero(), &transform());
    // Without a group nothing is stored, and later calls on the display simply find no holes.
    if (!group) return;
    group->InitZaptor(numberofholes, pal.HighLightColour, pal.BaseColour, EndRelativePos);
    HoleGroups.emplace_back(group);
}

void Receptacles::CreateHoles(int& num, const engine::Vector3& offset, const engine::Color& oncolour,
                              const engine::Color& offcol, bool ShowHoles, bool isshop, float Xgap) {
    const Prefabs& names = ReceptacleTemplates::Names();
    auto* group = engine::Instantiate<ReceptacleGroup>(isshop ? names.ShopHolegroup : names.Holegroup,
                                                       transform().position() + offset,
                                                       engine::Vector3::zero(), &transform());
    if (!group) {
        num = 0;  // no template: nothing would ever take the holes
        return;
    }
    group->Init(num, oncolour, offcol, ShowHoles, Xgap);
    HoleGroups.emplace_back(group);
    if (group->ActiveHoles == 0) num = 0;  // a group without holes would never use them up
}

void Receptacles::BallArrived(const engine::Vector3& fromHere) {
    // A count below 0 is a debt that arrivals pay off undrawn: from -1 the next ball brings 0 and
    // fills nothing, and the one after it fills a hole.
    if (++currentballs <= 0) return;
    // The first group to accept the ball ends the search. If none does, the ball stays counted but
    // undrawn.
    for (const engine::Handle<ReceptacleGroup>& handle : HoleGroups)
        if (ReceptacleGroup* group = handle.get(); group && group->AddBall(fromHere)) return;
}

void Receptacles::BallRemoved(const engine::Vector3& tohere) {
    // With 5 holes and 7 balls, the removals to 6 and 5 change nothing on screen; the one to 4
    // empties a hole. There is no floor at 0.
    --currentballs;
    // Balls counted beyond the holes were never drawn: they leave first.
    if (currentballs >= DrawnBalls()) return;
    for (auto it = HoleGroups.rbegin(); it != HoleGroups.rend(); ++it)
        if (ReceptacleGroup* group = it->get(); group && group->RemoveBall(tohere)) return;
}

// Both loops end because each call moves the count by exactly one, whether or not a hole changes.
void Receptacles::SetBallAmount(int targetvalue, const engine::Vector3& fromhere) {
    while (currentballs < targetvalue) BallArrived(fromhere);
    while (currentballs > targetvalue) BallRemoved(fromhere);
}

void Receptacles::BallsUsed() {
    for (const engine::Handle<ReceptacleGroup>& handle : HoleGroups)
        if (ReceptacleGroup* group = handle.get()) group->UseAllBalls();
    // This also drops balls that were counted but had no hole, as well as any debt below 0.
    currentballs = 0;
}

void Receptacles::Splode() {
    for (const engine::Handle<ReceptacleGroup>& handle : HoleGroups)
        if (ReceptacleGroup* group = handle.get()) group->Splode();
    currentballs = 0;
}

void Receptacles::NotEnoughMoney() {
    for (const engine::Handle<ReceptacleGroup>& handle : HoleGroups)
        if (ReceptacleGroup* group = handle.get()) group->NotEnoughMoney();
}

int Receptacles::DrawnBalls() const {
    int drawn = 0;
    for (const engine::Handle<ReceptacleGroup>& handle : HoleGroups)
        if (const ReceptacleGroup* group = handle.get()) drawn += group->filledHoles;
    return drawn;
}

int Receptacles::HolesInUse() const {
    int holes = 0;
    for (const engine::Handle<ReceptacleGroup>& handle : HoleGroups)
        if (const ReceptacleGroup* group = handle.get()) holes += group->ActiveHoles;
    return holes;
}
