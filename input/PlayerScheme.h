#pragma once
// Base of the schemes that drive a player: reaches the player through SchemePlayer and offers the
// turn-and-step that several schemes share.

#include <memory>

#include "core/services/ControlScheme.h"
#include "input/SchemePlayer.h"

class PlayerScheme : public ControlScheme {
public:
    explicit PlayerScheme(engine::Handle<PlayerBase> player);

    SchemePlayer& Me() const { return *me_; }

    // Turns to dir at once if needed, telling no one (the step tells the peers), then steps.
    void TurnAndMove(Direction dir);

protected:
    // The player when no step or turn wait runs: direction calls are ignored while moving.
    SchemePlayer* Idle() const { return me_->Moving() ? nullptr : me_.get(); }

private:
    std::unique_ptr<SchemePlayer> me_;
};
