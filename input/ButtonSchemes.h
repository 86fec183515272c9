#pragma once
// The in-game schemes that split stepping, turning and acting over buttons.

#include "input/PlayerScheme.h"

// A new direction turns (then waits the turn time), the facing direction steps; one action button.
// Also the scheme of every remote and computer player.
class Classic5Button : public PlayerScheme {
public:
    using PlayerScheme::PlayerScheme;
    void AxisOne(Direction dir) override;
    void ActionPressed() override;
};

// Directions step; with action held they turn in place. Empty hands buy or pick up on the press,
// a held block is placed on the release.
class Advanced5Button : public PlayerScheme {
public:
    using PlayerScheme::PlayerScheme;
    void AxisOne(Direction dir) override;
    void ActionPressed() override;
    void ActionReleased() override;

    bool ActionIsDown = false;
    bool PickedUpOnDown = false;
};

// Directions step; while the hold button is down they turn in place (the other way round with the
// InvertHold preference).
class SixButton : public PlayerScheme {
public:
    using PlayerScheme::PlayerScheme;
    void AxisOne(Direction dir) override;
    void ActionPressed() override;
    void HoldPressed() override { holdIsDown = true; }
    void HoldReleased() override { holdIsDown = false; }

    bool holdIsDown = false;
};

// Directions step; the second axis turns at once, even mid-step. Several buttons act, so a second
// press before the first one's release does nothing.
class NineButton : public PlayerScheme {
public:
    using PlayerScheme::PlayerScheme;
    void AxisOne(Direction dir) override;
    void AxisTwo(Direction dir) override;
    void ActionPressed() override;
    void ActionReleased() override { actiondown = false; }

    bool actiondown = false;
};

// Directions step; each face button (or turning key) turns to its direction and acts at once,
// even mid-step. There is no plain action.
class EightButton : public PlayerScheme {
public:
    using PlayerScheme::PlayerScheme;
    void AxisOne(Direction dir) override;
    void AxisTwo(Direction dir) override;
    void AxisThree(Direction dir) override { AxisTwo(dir); }
};
