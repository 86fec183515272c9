/*
 * Binds a scheme to its player and combines an instant turn with a step.
 */
#include "input/PlayerScheme.h"

PlayerScheme::PlayerScheme(engine::Handle<PlayerBase> player)
    : ControlScheme(player), me_(SchemePlayer::For(player)) {}

void PlayerScheme::TurnAndMove(Direction dir) {
    if (dir != me_->Facing()) me_->ActualTurn(dir, false, false);
    me_->LocalMove(dir);
}
