#pragma once
// The match's player as its control scheme drives it: stepping and turning through its Move, free
// movement through its FreeMove, the action through its build cursor. Each call resolves the
// handles afresh; a missing part ignores the call and reads as idle.

#include "engine/Handle.h"
#include "input/SchemePlayer.h"

class Player;

class MatchSchemePlayer final : public SchemePlayer {
public:
    explicit MatchSchemePlayer(engine::Handle<Player> player) : player_(player) {}

    bool Moving() const override;
    Direction Facing() const override;
    bool FirstFreeFrame() const override;
    void LocalMove(Direction dir) override;
    void LocalTurn(Direction dir) override;
    void ActualTurn(Direction dir, bool tellothers, bool dontactuallyturn) override;
    void MoveFree(engine::Vector2 stickvecNormal, float magnitude, float turnthresh, float movemin,
                  float movemax) override;
    void Action() override;
    bool AreYeHoldin() const override;
    // A player that is gone counts as dead.
    bool IAmDead() const override;
    bool IsComputer() const override;
    ControlScheme* CurrentScheme() const override;

private:
    engine::Handle<Player> player_;
};
