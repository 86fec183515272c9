#pragma once
// The abstract input handler a player or a screen is driven through. Every operation does nothing
// here; each scheme overrides what it handles. Computer players drive their characters through
// AxisOne like a person would.

#include "core/Direction.h"
#include "core/PlayerBase.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class ControlScheme {
public:
    // The player driven; empty for the menu, replay and editor schemes.
    engine::Handle<PlayerBase> playa;
    Direction LastDirPressed = Direction::Up;
    float PressedDownTime = 0;  // unscaled time of that press

    ControlScheme() = default;
    explicit ControlScheme(engine::Handle<PlayerBase> player) : playa(player) {}
    virtual ~ControlScheme() = default;

    virtual void AxisOne(Direction dir) { (void)dir; }
    virtual void AxisOneStick(Direction dir) { AxisOne(dir); }
    virtual void AxisTwo(Direction dir) { (void)dir; }
    virtual void AxisThree(Direction dir) { (void)dir; }
    virtual void SmallAxis(Direction dir) { (void)dir; }
    virtual void ActionPressed() {}
    virtual void ActionReleased() {}
    virtual void HoldPressed() {}
    virtual void HoldReleased() {}
    virtual void FreeAxis(engine::Vector2 stickvecNormal, float magnitude, float turnthresh, float movemin,
                          float movemax) {
        (void)stickvecNormal, (void)magnitude, (void)turnthresh, (void)movemin, (void)movemax;
    }

    // A direction newly pressed on keys or the touch pad: remembered with the unscaled time.
    void SetLastPressedKey(Direction dir);
};
