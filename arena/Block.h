#pragma once
// Everything that stands on the arena grid is a Block: bought blocks, map walls, the parts of a
// base, fuel nodes, pipe segments, independent shops and every player character's body. A block
// knows its kind, grid role, owner, team, hit points, facing and identity; it joins its grid when
// initialised, leaves the grids when disabled, takes beam damage and explodes once. What differs
// by kind hangs off two optional companions: its energy role (Energon) and its art (_BlockArt).

#include <optional>

#include "arena/BlockTypes.h"
#include "core/Coord.h"
#include "core/Direction.h"
#include "core/GridThing.h"
#include "core/Things.h"
#include "core/UniqueBlockID.h"
#include "core/services/ColourPalette.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/FrameMark.h"

class ArenaPlayer;
class BlockArt;
class EnergyBlock;
class Infrastructure;
class Shop;

class Block : public GridThing {
public:
    // WhatAmI, PlayerNum, TeamNum and CannotDestroy come from GridThing.
    BlockTypes BlockType = BlockTypes::Solid;
    bool UnPickupable = false;                       // the build cursor may never pick it up
    bool SelfInit = false;                           // initialises itself before its first frame
    engine::Handle<engine::SpriteRenderer> _Sprite;  // a simple look, tinted and darkened directly
    engine::Handle<BlockArt> _BlockArt;
    float HitPoints = 10;
    float StartingHitPoints = 0;
    bool DontTint = false;  // ignores unforced tint requests
    bool Rotateable = false;
    bool SpawnArtOnAwake = true;
    Direction Facing = Direction::Up;
    DamageType HPType = DamageType::OneNormal;  // a beam of lower strength does no damage
    std::optional<UniqueBlockID> ID;
    bool NoArt = false;
    engine::FrameMark BeingDamaged;  // a beam hit it this frame
    bool DefenseBlock = false;  // placed by a computer player to defend
    bool Restricted = false;    // a tutorial forbids picking it up
    Coord Position;
    engine::Handle<EnergyBlock> Energon;
    engine::Handle<ArenaPlayer> _Player;   // set on a character's body
    engine::Handle<Shop> _Shop;            // set on a shop block
    engine::Handle<Infrastructure> Infra;  // set on the parts of a base: damage goes to the base
    std::optional<int> FacingData;         // the map's facing, applied at set-up
    bool HpInited = false;
    bool dead = false;

    // Takes the cell from the transform, sets the hit points once, joins the grid of its role and,
    // for the solids, the stack rule, the energy grid and the base's reactor list.
    void Init();
    void InitHP();
    void SpawnArt(Things whatarthavei);
    void Tint(const ColourPalette& col, bool force);
    void Tint(int colourindex);
    void SetFacing(Direction dir);
    void SetHP(float hp);
    void SetColorBasedOnHp(float damage);

    // Beam damage: a base part passes it to its base; any other block loses hit points and
    // explodes at or below 0.
    void Damage(float damage);
    // A beam hits the block this frame; the mark is cleared at the end of the frame.
    void MarkBeingDamaged();

    // The explosion entry: nothing in the guided tutorial or for a block a peer owns; a body kills
    // its player; any other block tells the peers and explodes.
    void Splode();
    void SplodeOut();
    void RecordBlockSplode();

    void AddEnergonToEnergyGrid();
    // Leaves the solids grid, the energy grid and the base's reactor list. Runs whenever the
    // component is disabled; a dying base also calls it for its connection blocks.
    void LeaveGrids();

    bool AmIPipe() const { return WhatAmI == Things::PipeSegment; }
    bool AmIUniPipe() const;

    // The refund of a sale: the full price scaled by the hit points left, rounded halves to even.
    int CalculatePrice(int fullprice) const;

    // The held look: raised and small while carried, back to normal when placed.
    void Elevate();
    void Delevate();
    void MakeSmall();
    void MakeNormalSize();

    // GridThing: what the grids ask of a block.
    bool HasEnergyRole() const override;
    void ActualSplode() override;
    void RemoteBallArrived() override;
    // Handed to the block's turret, the turret line combiner and the turret line grid.
    void StopZapting() override;
    void ZaptorEnteredGrid() override;
    void ZaptorLeftGrid() override;
    void GridLayoutChanged() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { LeaveGrids(); }

private:
    // Remaining over starting hit points; 1 before the hit points are set.
    float HpRatio() const;
    void SpawnExplosions();
};
