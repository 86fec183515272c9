#pragma once
// What a control scheme tells the player it drives (steps, turns, free movement, the build action)
// and reads back (facing, whether a step or turn wait is running). The match's player answers
// through an adapter onto its parts; a stand-in player component may answer itself. Either way a
// handle is kept, so a player that is gone reads as idle and ignores every call.

#include <memory>

#include "core/Direction.h"
#include "core/PlayerBase.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class ControlScheme;

class SchemePlayer {
public:
    virtual ~SchemePlayer() = default;

    // A step glides, or the wait after a turn runs.
    virtual bool Moving() const = 0;
    virtual Direction Facing() const = 0;
    // The frame right after a step has finished.
    virtual bool FirstFreeFrame() const = 0;
    // Steps toward dir (blocked or immobile: turns only).
    virtual void LocalMove(Direction dir) = 0;
    // Turns when dir differs from the facing, tells the peers and waits the turn time.
    virtual void LocalTurn(Direction dir) = 0;
    // Turns at once, without a wait; tells the peers when asked.
    virtual void ActualTurn(Direction dir, bool tellothers, bool dontactuallyturn) = 0;
    virtual void MoveFree(engine::Vector2 stickvecNormal, float magnitude, float turnthresh, float movemin,
                          float movemax) = 0;
    // The build action: buy, pick up, place or sell, whatever the cursor's cell allows.
    virtual void Action() = 0;
    virtual bool AreYeHoldin() const = 0;

    // For the input manager and the scheme choice.
    virtual bool IAmDead() const = 0;
    virtual bool IsComputer() const = 0;
    // The scheme the player is driven through now; null when it has none.
    virtual ControlScheme* CurrentScheme() const = 0;

    // The player behind the handle, resolved on every call: the match's player through its parts,
    // any other player component that is a SchemePlayer itself.
    static std::unique_ptr<SchemePlayer> For(engine::Handle<PlayerBase> player);
};
