// One firing turret's share of a beam recomputation (where its beam ends, and how two enemy beams
// that meet head-on settle it) and the damage it deals every frame while it fires.

#include "arena/Block.h"
#include "arena/zaptor/KruvZaptorHitEffect.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "maps/VolumesManager.h"

namespace {

// A walk never passes more cells than this, whatever the map.
constexpr int MaxBeamCells = 256;

engine::Vector3 HalfStep(Direction dir) {
    const Coord step = DirectionTools::DirToCoord(dir);
    return {0.5f * float(step.x), 0.5f * float(step.y), 0};
}

bool WithinMap(Coord cell) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    return volumes && volumes->IsThisWithinMapVolumes(cell);
}

}  // namespace

void Zaptor::Clear() {
    PointBlank = false;
    TargetAcquired = false;
    if (const Block* blok = GetBlock()) BeamDirection = blok->Facing;
    targetblock = nullptr;
}

void Zaptor::CalculateTarget() {
    if (TargetAcquired) return;  // a duel settled it earlier in this pass
    ShootingOtherActivezaptor = false;
    const Block* blok = GetBlock();
    ZaptorGrid* grid = ZaptorGrid::Instance.get();
    if (!blok || !Refs::Ref || !grid) return;
    const ThingGrid& solids = Refs::Ref->_SolidsGrid;
    const Coord step = DirectionTools::DirToCoord(blok->Facing);
    bool hitSomething = false;
    Coord cell = blok->Position;
    for (int i = 0; i < MaxBeamCells; ++i) {
        cell = cell + step;
        if (Block* thing = solids.GetThingHere(cell)) {
            if (!hitSomething) {
                if (i == 0) PointBlank = true;
                HitAThing(*thing, cell);
            }
            // A beam passes through characters: the first thing hit stays the target.
            if (!solids.IsAnyPlayerHere(cell)) return;
            hitSomething = true;
        }
        if (!WithinMap(cell)) {
            if (i == 0) PointBlank = true;
            if (!hitSomething) HitMapBoundary(cell);
            return;
        }
        grid->AddBeamToGrid(cell, *this);
    }
}

void Zaptor::HitAThing(Block& thing, Coord cell) {
    const Block* blok = GetBlock();
    if (thing.WhatAmI == Things::Zaptor && thing.PlayerNum != blok->PlayerNum &&
        thing.Facing == DirectionTools::Reverse(blok->Facing)) {
        if (auto* other = dynamic_cast<Zaptor*>(thing.Energon.get()); other && other->zapting) {
            HitAnotherActiveZaptor(*other);
            return;
        }
    }
    HitSomethingElse(thing, cell);
}

void Zaptor::HitSomethingElse(Block& target, Coord cell) {
    TargetAcquired = true;
    targetblock = &target;
    beamEndPos = cell.ToVec3(0) - HalfStep(GetBlock()->Facing);
}

void Zaptor::HitMapBoundary(Coord cell) {
    TargetAcquired = true;
    targetblock = nullptr;
    beamEndPos = cell.ToVec3(0) - HalfStep(GetBlock()->Facing);
}

void Zaptor::HitAnotherActiveZaptor(Zaptor& other) {
    ShootingOtherActivezaptor = true;
    other.PointBlank = PointBlank;
    if (other._DamageType < _DamageType) {
        HitSomethingElse(*other.GetBlock(), other.GetBlock()->Position);
        other.ImFightingABiggerzaptor();
    } else if (other._DamageType > _DamageType) {
        other.HitSomethingElse(*GetBlock(), GetBlock()->Position);
        ImFightingABiggerzaptor();
    } else {
        // Equal beams cancel out where they meet.
        const engine::Vector3 middle =
            (GetBlock()->Position.ToVec3(0) + other.GetBlock()->Position.ToVec3(0)) * 0.5f;
        for (Zaptor* z : {this, &other}) {
            z->TargetAcquired = true;
            z->targetblock = nullptr;
            z->beamEndPos = middle;
        }
    }
}

void Zaptor::ImFightingABiggerzaptor() {
    TargetAcquired = true;
    targetblock = nullptr;
    beamEndPos = transform().position() + HalfStep(BeamDirection);
}

engine::Routine Zaptor::Zapt() {
    for (;;) {
        DoDamage();
        if (KruvZaptorHitEffect* effect = HitEffect.get()) effect->UpdateDamage(damaging, targetblock.get());
        co_await engine::NextFrame();
    }
}

bool Zaptor::Spares(const Block& target) const {
    const int team = GetBlock()->TeamNum;
    if (target.IsPlayer()) return !Constants::FriendlyPlayerFire && target.TeamNum == team;
    return !Constants::FriendlyBlockFire && target.TeamNum != Constants::UniversalPlayerNum &&
           target.TeamNum == team;
}

void Zaptor::DoDamage() {
    damaging = false;
    Block* target = targetblock.get();
    // An exploded block stays listed until the end of its frame; it is no target any more.
    if (!target || target->dead || !GetBlock() || Spares(*target)) return;
    if (target->HPType > _DamageType) return;  // armour above the beam's strength
    target->Damage(ZaptorDamageDetermine(_DamageType, target->HPType) * engine::Time::deltaTime());
    damaging = true;
}
