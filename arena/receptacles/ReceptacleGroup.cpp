/*
 * Manages a run of holes as a stack of balls. One of two set-ups comes first: Init switches on
 * holes already in the list, while InitZaptor builds the list by copying the example hole along a
 * line. After that filledHoles is both the number of full holes and the index of the next one to
 * fill, and it stays between 0 and ActiveHoles. The animation itself is left to each HoleFade.
 */
#include "arena/receptacles/ReceptacleGroup.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

void ReceptacleGroup::Init(int& holenum, const engine::Color& oncolor, const engine::Color& offcolor,
                           bool ShowHoles, float Xgap) {
    InitAllBalls(oncolor, offcolor, ShowHoles);
    const int most = std::min<int>(Constants::HolesPerGroup, static_cast<int>(Holes.size()));
    for (int k = 0; k < most && holenum > 0; ++k) {
        if (HoleFade* hole = Holes[k].get()) hole->gameObject()->SetActive(true);
        // The count is the caller's own, so groups can be set up in turn: from 7, a fresh group of
        // five takes 5 and leaves 2 for the next.
        --holenum;
        ++ActiveHoles;
    }
    // A group that is not full keeps the positions its holes already have.
    if (ActiveHoles == Constants::HolesPerGroup && Xgap > 0) ArrangeLinearly(Xgap);
}

void ReceptacleGroup::InitZaptor(int holenum, const engine::Color& oncolor, const engine::Color& offcolor,
                                 const engine::Vector3& EndPosRelativeToStart) {
    HoleFade* example = ExampleHole.get();
    Holes.clear();
    ActiveHoles = 0;
    if (!example || holenum <= 0) return;
    example->gameObject()->SetActive(true);
    // The example itself is hole 0, so the loop makes only the others.
    Holes.emplace_back(example);
    engine::Transform& start = example->transform();
    const engine::Vector3 from = start.position();
    const engine::Vector3 to = from + EndPosRelativeToStart;
    for (int k = 1; k < holenum; ++k) {
        // For 5 holes the copies sit at 0.25, 0.5, 0.75 and 1 of the way. A single hole never
        // enters the loop, which avoids dividing by zero.
        const float along = static_cast<float>(k) / static_cast<float>(holenum - 1);
        auto* copy =
            engine::Instantiate<HoleFade>(*example->gameObject(), engine::Vector3::Lerp(from, to, along),
                                          engine::Vector3::zero(), &transform());
        if (!copy) continue;
        copy->transform().SetLocalScale(start.localScale());  // a copy is made afresh from the template
        copy->gameObject()->SetActive(true);
        Holes.emplace_back(copy);
    }
    // Counted from the list rather than from holenum, as failed copies are left out.
    ActiveHoles = static_cast<int>(Holes.size());
    // Comes after the copying so that every hole gets its colours and ball.
    InitAllBalls(oncolor, offcolor, true);
}

void ReceptacleGroup::InitAllBalls(const engine::Color& col, const engine::Color& offcol, bool ShowHoles) {
    for (const engine::Handle<HoleFade>& handle : Holes)
        if (HoleFade* hole = handle.get()) hole->Init(col, offcol, ShowHoles);
}

void ReceptacleGroup::ArrangeLinearly(float Xgap) {
    const engine::Vector3 origin = transform().position();
    for (std::size_t k = 0; k < Holes.size(); ++k) {
        HoleFade* hole = Holes[k].get();
        if (!hole) continue;
        engine::Transform& at = hole->transform();
        // Only x and y follow the group; z is the hole's own.
        at.SetPosition({origin.x + Xgap * static_cast<float>(k), origin.y, at.position().z});
    }
}

bool ReceptacleGroup::AddBall(const engine::Vector3& fromhere) {
    if (filledHoles >= ActiveHoles) return false;
    // The count goes up even if this hole is gone, so later balls still go to the holes after it.
    if (HoleFade* hole = Holes[filledHoles].get()) hole->Fill(fromhere);
    ++filledHoles;
    return true;
}

bool ReceptacleGroup::RemoveBall(const engine::Vector3& tohere) {
    if (filledHoles < 1) return false;
    // Lowered first because the last full hole is one below the count: with 3 full, hole 2 is
    // emptied.
    --filledHoles;
    if (HoleFade* hole = Holes[filledHoles].get()) hole->Empty(tohere);
    return true;
}

void ReceptacleGroup::UseAllBalls() {
    for (int k = 0; k < filledHoles; ++k)
        if (HoleFade* hole = Holes[k].get()) hole->FadeOut();
    // The holes count as empty at once, while their balls still fade; a new Fill stops the fade in
    // its hole.
    filledHoles = 0;
}

void ReceptacleGroup::Splode() {
    for (const engine::Handle<HoleFade>& handle : Holes) {
        HoleFade* hole = handle.get();
        if (hole && hole->gameObject()->activeInHierarchy()) hole->Splode();  // unused holes stay hidden
    }
}

void ReceptacleGroup::NotEnoughMoney() {
    for (int k = 0; k < ActiveHoles; ++k)
        if (HoleFade* hole = Holes[k].get()) hole->NotEnoughMoney();
}
