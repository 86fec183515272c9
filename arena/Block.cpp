/*
 * Runs a block's life on the arena: Init gives it hit points, puts it on the grid its BlockType
 * selects and joins it to its team's energy network, and LeaveGrids takes it out of the solids
 * grid and that network. Damage flows from Damage through Splode, which decides whether this block
 * may explode here, to ActualSplode, which carries it out once. Blocks belonging to a base hand
 * their damage to that base, and a player's body hands its death to the player.
 */
#include "arena/Block.h"

#include "arena/ArenaMatchServices.h"
#include "arena/ArenaPlayer.h"
#include "arena/BaseManager.h"
#include "arena/BlockArt.h"
#include "arena/EnergyBlock.h"
#include "arena/EnergyGrids.h"
#include "arena/HPSetter.h"
#include "arena/Infrastructure.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/TeamsManager.h"
#include "arena/art/Shake.h"
#include "arena/art/SpawnEffect.h"
#include "arena/energy/EnergyLines.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorCombiner.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/ArtSpawner.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/Tools.h"
#include "core/services/AIServices.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

// A team with several bases always gets the first registered one, dead or alive, so a Pgen is
// added to and removed from the same base's list as long as the bases and its TeamNum stay the
// same.
Infrastructure* FirstBaseOfTeam(int teamnum) {
    BaseManager* manager = BaseManager::Instance.get();
    return manager ? manager->GetABaseOfThisTeam(teamnum) : nullptr;
}

EnergyGrids* TeamGrids(int teamnum) {
    TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get();
    return tinfra ? tinfra->GetMyTeamsEnergyGrid(teamnum) : nullptr;
}

}  // namespace

void Block::Awake() {
    if (SpawnArtOnAwake) SpawnArt(WhatAmI);
}

void Block::Start() {
    if (SelfInit) Init();
}

void Block::Init() {
    // The grid calls below use this cell, so the object must already stand in its place when Init
    // runs.
    Position = Coord(transform().position());
    InitHP();
    if (!Refs::Ref) {
        engine::Log::Error("A block was initialised without a registry: it joins no grid");
        return;
    }
    References& refs = *Refs::Ref;
    switch (BlockType) {
        case BlockTypes::Shop:
            refs._SolidsGrid.BuildHere(Position, *this, true);
            break;
        case BlockTypes::Power:
            refs._PowerNodes.BuildHere(Position, *this, true);
            // Power nodes stop here: they skip the stacking check, the neutral tint, the energy
            // network and the Pgen list.
            return;
        case BlockTypes::None:
            break;
        case BlockTypes::Solid:
            (AmIPipe() ? refs.PipeGrid : refs._SolidsGrid).BuildHere(Position, *this, true);
            break;
    }
    refs._SolidsGrid.CheckForStacking(Position);
    if (PlayerNum == Constants::NeutralPlayerNum)
        Tint(refs.GetPalette(Constants::NeutralPlayerColorPaletteIndex), false);
    if (EnergyBlock* role = Energon.get()) {
        // The role gets its facing before it joins the network, so it is already turned when the
        // grids take it in.
        role->SetFacing(Facing);
        AddEnergonToEnergyGrid();
        if (WhatAmI == Things::Zaptor)
            if (ZaptorGrid* turrets = ZaptorGrid::Instance.get()) turrets->ZaptorPlaced(*this);
    }
    if (WhatAmI == Things::Pgen)
        if (Infrastructure* base = FirstBaseOfTeam(TeamNum)) base->AllMyPgens.emplace_back(this);
}

void Block::InitHP() {
    // Hit points are set only once, so calling this again does not heal a block that has been
    // damaged.
    if (HpInited) return;
    HpInited = true;
    HitPoints = StartingHitPoints = HPSetter::GetHP(WhatAmI);
}

void Block::SpawnArt(Things whatarthavei) {
    if (NoArt || _BlockArt) return;
    _BlockArt = ArtSpawner::SpawnBlockArt<BlockArt>(transform(), whatarthavei);
}

void Block::Tint(const ColourPalette& col, bool force) {
    if (DontTint && !force) return;
    if (engine::SpriteRenderer* sprite = _Sprite.get()) sprite->color = col.BaseColour;
    if (BlockArt* art = _BlockArt.get()) art->SetColour(col);
}

void Block::Tint(int colourindex) {
    if (Refs::Ref) Tint(Refs::Ref->GetPalette(colourindex), false);
}

void Block::SetFacing(Direction dir) {
    // Blocks that cannot rotate keep the facing they have, and their art is not told.
    if (!Rotateable) return;
    Facing = dir;
    if (BlockArt* art = _BlockArt.get()) art->SetFacing(dir);
}

void Block::SetHP(float hp) {
    HitPoints = hp;
    // Passes the whole loss since the start, whereas Damage passes only the latest hit.
    SetColorBasedOnHp(StartingHitPoints - hp);
}

void Block::SetColorBasedOnHp(float damage) {
    // Only the first look present is updated, in the order player, sprite, art. The sprite is
    // darkened from its current colour by the given share of the starting points: a hit of 25 on a
    // block that started with 100 passes 0.25. The other two take the remaining ratio instead.
    if (ArenaPlayer* player = _Player.get())
        player->SetDamageVisuals(HpRatio());
    else if (engine::SpriteRenderer* sprite = _Sprite.get())
        sprite->color =
            Tools::Darken(sprite->color, StartingHitPoints > 0 ? damage / StartingHitPoints : 0.0f);
    else if (BlockArt* art = _BlockArt.get())
        art->SetDamage(HpRatio());
}

float Block::HpRatio() const {
    // A block with no starting hit points counts as undamaged, which also avoids dividing by zero.
    return StartingHitPoints > 0 ? HitPoints / StartingHitPoints : 1.0f;
}

void Block::Damage(float damage) {
    // A base's parts share the base's health, so the part's own HitPoints stay untouched.
    if (Infrastructure* base = Infra.get()) {
        base->TakeDamage(damage);
        return;
    }
    HitPoints -= damage;
    // Reaching exactly zero already explodes the block; the hurt reactions are only for survivors.
    if (HitPoints <= 0) {
        Splode();
    } else {
        if (ArenaPlayer* player = _Player.get()) player->StartHurting();
        if (BlockArt* art = _BlockArt.get()) art->Hurt(HitPoints, damage, TeamNum, 1);
    }
    SetColorBasedOnHp(damage);
}

void Block::MarkBeingDamaged() {
    BeingDamaged.Set();
}

void Block::Splode() {
    // In the guided tutorial the block stays standing even with its hit points used up.
    if (ArenaMatch().GuidedTutorial()) return;
    if (Refs::Ref && Refs::Ref->_SolidsGrid.IsRemote(*this)) return;  // its peer reports the explosion
    // A player's body does not explode as a block: no block message is sent from here and the
    // player handles its own death.
    if (ArenaPlayer* player = _Player.get()) {
        player->Died();
        return;
    }
    // Peers are told here and not in ActualSplode, so calling ActualSplode directly explodes the
    // block without sending a message.
    SplodeOut();
    ActualSplode();
}

void Block::SplodeOut() {
    Online().Send(BlockSplodeMessage{Position});
}

void Block::ActualSplode() {
    // A second call does nothing, so the record, the effects and the base's death happen once per
    // block.
    if (dead) return;
    dead = true;
    if (DefenseBlock) AI().DefenseBlockSploded(PlayerNum, Position);
    RecordBlockSplode();
    SpawnExplosions();
    Shake::TrembleCamera();
    // A part of a base takes the whole base down with it and is only switched off, while a
    // free-standing block is destroyed.
    if (Infrastructure* base = Infra.get()) {
        base->Die();
        gameObject()->SetActive(false);
    } else {
        engine::Destroy(gameObject());
    }
}

void Block::RecordBlockSplode() {
    if (ArenaMatch().Recording()) ArenaMatch().RecordBlockSplode(PlayerNum, Position);
}

// The effects are made when their templates exist (headless runs may have none): the team's
// coloured blast and the plain one.
void Block::SpawnExplosions() {
    const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    if (!prefabs) return;
    const ColourPalette team = Refs::Ref->Teams().GetTeamColour(TeamNum);
    for (const std::string* effect : {&prefabs->KruvBlockSplosion, &prefabs->Splosion})
        SpawnEffect(*effect, Position.ToVec3(0), team);
}

void Block::AddEnergonToEnergyGrid() {
    // Energon is used unchecked in this branch, so callers must make sure the block has an energy
    // role, as Init does.
    if (AmIUniPipe()) {  // a universal pipe serves every team and joins no team's network
        if (EnergyLines* lines = Energon->ConnectionLines.get()) lines->ForceTurnOnConnectionLines(*this);
        return;
    }
    if (EnergyGrids* grids = TeamGrids(TeamNum)) grids->AddToGrids(*this);
}

void Block::LeaveGrids() {
    if (Refs::Ref) Refs::Ref->_SolidsGrid.RemoveHere(Position, *this, true);
    if (Energon) {
        // The network is looked up by the current TeamNum, so it must still be the team the block
        // joined with, or the removal goes to another team's grids.
        if (EnergyGrids* grids = TeamGrids(TeamNum)) grids->RemoveFromGrids(*this);
        if (WhatAmI == Things::Zaptor)
            if (ZaptorGrid* turrets = ZaptorGrid::Instance.get()) turrets->ZaptorUnplaced(*this);
    }
    if (WhatAmI == Things::Pgen)
        if (Infrastructure* base = FirstBaseOfTeam(TeamNum))
            std::erase(base->AllMyPgens, engine::Handle<Block>(this));
}

bool Block::AmIUniPipe() const {
    return AmIPipe() && PlayerNum == Constants::UniversalPlayerNum;
}

int Block::CalculatePrice(int fullprice) const {
    // The price shrinks in proportion to the remaining health: a block priced 20 with 30 of 40 hit
    // points gives 0.75 and so 15.
    return engine::Mathf::RoundToInt(engine::Mathf::Lerp(0.0f, float(fullprice), HpRatio()));
}

void Block::Elevate() {
    engine::Transform& t = transform();
    t.SetLocalPosition({t.localPosition().x, t.localPosition().y, 0.057f});
    // MakeSmall resets the depth scale to 1, so the flattening to 0.05 has to come after it.
    MakeSmall();
    t.SetLocalScale({t.localScale().x, t.localScale().y, 0.05f});
}

void Block::Delevate() {
    engine::Transform& t = transform();
    MakeNormalSize();
    t.SetLocalPosition({t.localPosition().x, t.localPosition().y, 0.0f});
    t.SetLocalScale({t.localScale().x, t.localScale().y, 1.0f});
}

void Block::MakeSmall() {
    engine::Transform& t = transform();
    // The sign of x is kept because a negative scale mirrors the block: -1 becomes -0.63 here and
    // returns to -1 in MakeNormalSize.
    t.SetLocalScale({t.localScale().x < 0 ? -0.63f : 0.63f, 0.63f, 1.0f});
}

void Block::MakeNormalSize() {
    engine::Transform& t = transform();
    t.SetLocalScale({t.localScale().x < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
}

bool Block::HasEnergyRole() const {
    return Energon.get() != nullptr;
}

void Block::RemoteBallArrived() {
    if (EnergyBlock* role = Energon.get()) role->RemoteBallArrived();
}

void Block::StopZapting() {
    // The cast gives null for a missing role or one that is not a turret, so other blocks ignore
    // the call.
    if (auto* turret = dynamic_cast<Zaptor*>(Energon.get())) turret->StopZapting(false);
}

void Block::ZaptorEnteredGrid() {
    ZaptorCombiner::ZaptorPlaced(*this);
}

void Block::ZaptorLeftGrid() {
    ZaptorCombiner::ZaptorRemoved(*this);
}

void Block::GridLayoutChanged() {
    // Passes the change on to the turret grid; without one there is nothing to update.
    if (ZaptorGrid* turrets = ZaptorGrid::Instance.get()) turrets->Changed();
}
