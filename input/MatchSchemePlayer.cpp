/*
 * Passes a scheme's questions and commands on to the match player's movement, free movement and
 * building parts. The handle and the part are looked up again on every call, so the adapter can
 * outlive its player: commands then do nothing and questions get a fixed answer.
 */
#include "input/MatchSchemePlayer.h"

#include "arena/Block.h"  // Build.h reads its held-block handle inline
#include "arena/build/Build.h"
#include "match/FreeMove.h"
#include "match/Move.h"
#include "match/Player.h"

namespace {

// Tests the handle before following it, then yields null if the player has no such part, so
// callers check once.
Move* MoveOf(const engine::Handle<Player>& player) {
    return player ? player->_Move.get() : nullptr;
}

}  // namespace

bool MatchSchemePlayer::Moving() const {
    const Move* move = MoveOf(player_);
    return move && move->Moving;
}

Direction MatchSchemePlayer::Facing() const {
    const Move* move = MoveOf(player_);
    // Up is merely the answer when there is no Move to ask.
    return move ? move->Facing : Direction::Up;
}

bool MatchSchemePlayer::FirstFreeFrame() const {
    const Move* move = MoveOf(player_);
    return move && move->FirstFreeFrame();
}

void MatchSchemePlayer::LocalMove(Direction dir) {
    if (Move* move = MoveOf(player_)) move->LocalMove(dir);
}

void MatchSchemePlayer::LocalTurn(Direction dir) {
    if (Move* move = MoveOf(player_)) move->LocalTurn(dir);
}

void MatchSchemePlayer::ActualTurn(Direction dir, bool tellothers, bool dontactuallyturn) {
    if (Move* move = MoveOf(player_)) move->ActualTurn(dir, tellothers, dontactuallyturn);
}

void MatchSchemePlayer::MoveFree(engine::Vector2 stickvecNormal, float magnitude, float turnthresh,
                                 float movemin, float movemax) {
    if (FreeMove* free = player_ ? player_->_FreeMove.get() : nullptr)
        free->MoveFree(stickvecNormal, magnitude, turnthresh, movemin, movemax);
}

void MatchSchemePlayer::Action() {
    if (Build* build = player_ ? player_->_Build.get() : nullptr) build->Action();
}

bool MatchSchemePlayer::AreYeHoldin() const {
    const Build* build = player_ ? player_->_Build.get() : nullptr;
    return build && build->AreYeHoldin();
}

bool MatchSchemePlayer::IAmDead() const {
    // A player that is gone counts as dead, which makes InputManager skip it before it uses a
    // scheme.
    return !player_ || player_->IAmDead;
}

bool MatchSchemePlayer::IsComputer() const {
    return player_ && player_->Pinfo && player_->Pinfo->AI;
}

ControlScheme* MatchSchemePlayer::CurrentScheme() const {
    // The pointer is borrowed from the player; ask again each frame instead of keeping it.
    return player_ ? player_->_ControlScheme.get() : nullptr;
}
