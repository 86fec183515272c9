#pragma once
// What the arena simulation asks of a player character beyond what the grids ask: its number, side
// and looks from its match record, whether it has died, its death, its reaction to damage on its
// own body block, and what its build cursor needs (body, sounds, rotate mode, carrying look). The
// match's Player derives from it.

#include "core/Direction.h"
#include "core/PlayerAppearance.h"
#include "core/PlayerBase.h"

class Block;

// The player's own sound sources the build cursor plays. A purchase plays the source named Sell
// and a sale the one named Buy.
enum class PlayerSound { Buy, Sell, PlaceBlock, PickupBlock, Negatory };

class ArenaPlayer : public PlayerBase {
public:
    bool IAmDead = false;

    virtual int GetPlayerNum() const = 0;
    virtual LeftRight GetLeftOrRight() const = 0;
    // The looks of the match record: joining a team sets the colour and may change the body.
    virtual PlayerAppearance& GetAppearance() = 0;

    // The one entry for a death; does nothing once the player is dead.
    virtual void Died() = 0;
    // Damage left the body block alive.
    virtual void StartHurting() {}
    // The body block's hit points changed: remaining over starting hit points.
    virtual void SetDamageVisuals(float hpratio) { (void)hpratio; }

    // For the build cursor.
    // A computer opponent drives the player (its cursor plays no purchase or sale sound).
    virtual bool IsComputer() const { return false; }
    // The player's own block on the solids grid; null when it has none.
    virtual Block* GetBody() const { return nullptr; }
    virtual void PlaySound(PlayerSound sound) { (void)sound; }
    // Rotate mode: direction input turns the held turret instead of the player.
    virtual bool IsRotating() const { return false; }
    virtual void SetRotating(bool rotating) { (void)rotating; }
    // The character starts or stops carrying a block, in its current facing.
    virtual void ShowCarrying(bool holding) { (void)holding; }
};
