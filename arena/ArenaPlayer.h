#pragma once
// What the arena simulation asks of a player character beyond what the grids ask: its number, side
// and looks from its match record, whether it has died, its death, and its reaction to damage on its
// own body block. The match's Player derives from it.

#include "core/Direction.h"
#include "core/PlayerAppearance.h"
#include "core/PlayerBase.h"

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
};
