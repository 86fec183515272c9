/*
 * Keeps combined turret lines up to date as blocks come and go. A placed block is entered in
 * AllZaptors and its neighbours one step ahead and behind are looked up there; Decide then extends
 * the line behind, cuts the whole run afresh or leaves the block alone. A removal takes the
 * block's line apart and sends the remaining blocks through placement again, from the back end
 * forward. Each member of a line carries the line's strength, so a single neighbour is enough to
 * tell its length.
 */
#include "arena/zaptor/ZaptorCombiner.h"

#include "arena/Block.h"
#include "arena/zaptor/Zaptor.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "maps/MatchGameOptionsData.h"

namespace {

Zaptor* TurretOf(const Block& block) {
    return dynamic_cast<Zaptor*>(block.Energon.get());
}

int Strength(const Zaptor& z) {
    return static_cast<int>(z._DamageType);
}

bool SameLine(const Block& a, const Block& b) {
    return a.TeamNum == b.TeamNum && a.Facing == b.Facing;
}

}  // namespace

int ZaptorCombiner::MaxLineLength() {
    return Refs::Ref ? Refs::Ref->GameOptions().MaxZaptorSize : MatchGameOptionsData().MaxZaptorSize;
}

Block* ZaptorCombiner::GetZaptorHere(Coord cell) {
    const auto found = AllZaptors.find(cell);
    return found == AllZaptors.end() ? nullptr : found->second.get();
}

Zaptor* ZaptorCombiner::GetOtherZaptorComponent(const Block& newzaptor, const Block* adjacent) {
    if (!adjacent || adjacent->WhatAmI != Things::Zaptor || !SameLine(newzaptor, *adjacent)) return nullptr;
    return TurretOf(*adjacent);
}

DamageType ZaptorCombiner::IncrementDamage(DamageType dam) {
    const int next = static_cast<int>(dam) + 1;
    return next > static_cast<int>(DamageType::TenZaptorBlocks) ? DamageType::TenZaptorBlocks
                                                                : static_cast<DamageType>(next);
}

void ZaptorCombiner::ZaptorPlaced(Block& newzaptor) {
    if (!Constants::MegaZaptors) return;
    Zaptor* turret = TurretOf(newzaptor);
    if (!turret) return;
    const Coord cell = newzaptor.Position;
    const Coord step = DirectionTools::DirToCoord(newzaptor.Facing);
    AllZaptors[cell] = &newzaptor;
    Zaptor* infront = GetOtherZaptorComponent(newzaptor, GetZaptorHere(cell + step));
    Zaptor* behind = GetOtherZaptorComponent(newzaptor, GetZaptorHere(cell - step));
    Decide(*turret, newzaptor, infront, behind);
}

// A strength is one less than a length, so joining both sides makes the two strengths + 3 blocks,
// and joining one side makes its strength + 2. With a maximum of 4 and lines of two on both sides,
// 1 + 1 + 3 = 5 is too long, but 1 + 2 = 3 fits, so the block joins the line behind.
void ZaptorCombiner::Decide(Zaptor& newzaptor, Block& block, Zaptor* infront, Zaptor* behind) {
    const int max = MaxLineLength();
    if (infront && behind && Strength(*infront) + Strength(*behind) + 3 <= max)
        IAmUnFront(block);
    else if (behind && Strength(*behind) + 2 <= max)
        IAmInFront(newzaptor, *behind);
    else if (infront && Strength(*infront) + 2 <= max)
        IAmUnFront(block);
    else
        IAmAlone(newzaptor);
}

// Behind's barrels are copied before its own list is emptied. The nearest barrel comes first, an
// order ZaptorRemoved relies on when it reads the list backwards.
void ZaptorCombiner::IAmInFront(Zaptor& newzaptor, Zaptor& behind) {
    const DamageType strength = IncrementDamage(behind._DamageType);
    newzaptor.SetRole(BigLaserRole::Muzzle);
    newzaptor.SetDamageType(strength);
    newzaptor.ComponentsBehindMe.clear();
    newzaptor.ComponentsBehindMe.emplace_back(&behind);
    newzaptor.ComponentsBehindMe.insert(newzaptor.ComponentsBehindMe.end(), behind.ComponentsBehindMe.begin(),
                                        behind.ComponentsBehindMe.end());
    newzaptor.MyMuzzle = &newzaptor;

    behind.SetRole(BigLaserRole::Barrel);
    behind.SetDamageType(strength);
    behind.MyMuzzle = &newzaptor;
    behind.SetReceptacles();
    for (const auto& handle : behind.ComponentsBehindMe) {
        Zaptor* barrel = handle.get();
        if (!barrel) continue;
        barrel->SetRole(BigLaserRole::Barrel);
        barrel->SetDamageType(strength);
        barrel->MyMuzzle = &newzaptor;
        barrel->ComponentsBehindMe.clear();
        barrel->SetReceptacles();
    }
    behind.ComponentsBehindMe.clear();
    newzaptor.SetReceptacles();
}

void ZaptorCombiner::IAmAlone(Zaptor& z) {
    z.MyMuzzle = &z;
    z.SetRole(BigLaserRole::Muzzle);
    z.SetDamageType(DamageType::OneNormal);
    z.ComponentsBehindMe.clear();
    z.SetReceptacles();
}

// With cells 1 to 5 facing up the row and the block at 3, the walk ahead makes 3, 4, 5 and the
// walk back puts 2 and then 1 in front, which is the order PlaceAgain needs.
void ZaptorCombiner::IAmUnFront(Block& block) {
    std::vector<Block*> run{&block};
    GetZaptorsInThisDirection(block, block.Facing, true, run);
    GetZaptorsInThisDirection(block, DirectionTools::Reverse(block.Facing), false, run);
    PlaceAgain(run);
}

void ZaptorCombiner::GetZaptorsInThisDirection(const Block& startBlok, Direction scandir, bool addToEnd,
                                               std::vector<Block*>& contigs) {
    const Coord step = DirectionTools::DirToCoord(scandir);
    for (Coord cell = startBlok.Position + step;; cell = cell + step) {
        Block* next = GetZaptorHere(cell);
        if (!next || !SameLine(startBlok, *next)) return;
        if (addToEnd)
            contigs.push_back(next);
        else
            contigs.insert(contigs.begin(), next);
    }
}

// Every block leaves the map before the first one returns, so within the list each finds only the
// line behind it. In a single pass, blocks ahead would still be found and could send Decide back
// into IAmUnFront.
void ZaptorCombiner::PlaceAgain(const std::vector<Block*>& backToFront) {
    for (Block* block : backToFront) {
        AllZaptors.erase(block->Position);
        if (Zaptor* turret = TurretOf(*block)) IAmAlone(*turret);
    }
    for (Block* block : backToFront) ZaptorPlaced(*block);
}

void ZaptorCombiner::ZaptorRemoved(Block& gonezaptorblock) {
    // The entry goes only while it is still this block's; another turret entered at the cell keeps
    // its place.
    if (const auto entry = AllZaptors.find(gonezaptorblock.Position);
        entry != AllZaptors.end() && entry->second == engine::Handle<Block>(&gonezaptorblock))
        AllZaptors.erase(entry);
    Zaptor* gone = TurretOf(gonezaptorblock);
    if (!gone || gone->_DamageType == DamageType::OneNormal) return;

    std::vector<Block*> rest;  // the rest of its line, from the back end to the muzzle
    if (Zaptor* muzzle = gone->MyMuzzle.get()) {
        for (auto barrel = muzzle->ComponentsBehindMe.rbegin(); barrel != muzzle->ComponentsBehindMe.rend();
             ++barrel)
            if (barrel->get() && barrel->get() != gone) rest.push_back(barrel->get()->GetBlock());
        if (muzzle != gone) rest.push_back(muzzle->GetBlock());
    }
    // PlaceAgain dereferences every pointer, so turrets without a block are dropped first.
    std::erase(rest, nullptr);
    IAmAlone(*gone);
    // If the middle of five went, the block ahead of the gap finds nothing behind it, which leaves
    // two lines of two.
    PlaceAgain(rest);
}
