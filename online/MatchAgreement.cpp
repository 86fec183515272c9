/*
 * Exchanges accounts of the match result with the other side and records whether they agree.
 * Update sends this side's account when its round ends, and Received answers and compares the
 * other's. EndRun starts the closing exchange, which ends with one Final from each side. All paths
 * share Compare, whose first disagreement overrides both outcomes until Reset.
 */
#include "online/MatchAgreement.h"

#include "core/References.h"
#include "engine/Log.h"
#include "match/GameMaster.h"
#include "match/Player.h"

namespace {

using Stage = MatchCheckMessage::Stage;

// Rounds are stored from 0 and printed from 1: Round 0, WinPlayer 2 and DeadPlayers 2 (bit 1) read
// "round 1, player 2 won, dead: 1".
std::string Describe(const MatchCheckMessage& m) {
    std::string dead;
    for (int player = 0; player <= MatchCheckMessage::MaxPlayer; ++player)
        if (m.DeadPlayers & (1u << player)) dead += (dead.empty() ? "" : ",") + std::to_string(player);
    return "round " + std::to_string(m.Round + 1) + ", " +
           (m.WinPlayer ? "player " + std::to_string(m.WinPlayer) + " won" : std::string("undecided")) +
           ", dead: " + (dead.empty() ? "none" : dead);
}

bool SameResult(const MatchCheckMessage& a, const MatchCheckMessage& b) {
    return a.Round == b.Round && a.WinPlayer == b.WinPlayer && a.DeadPlayers == b.DeadPlayers;
}

}  // namespace

MatchAgreement::MatchAgreement(Sender send, Holder held)
    : send_(std::move(send)), held_(held ? std::move(held) : Holder(HeldByThisArena)) {}

std::optional<MatchCheckMessage> MatchAgreement::HeldByThisArena(Stage stage) {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    // A lobby's matches end through the lobby's own coordination.
    if (!match || match->MatchType != SpecialMatchType::Online || match->CustomMatch || !Refs::Ref) return std::nullopt;
    MatchCheckMessage held;
    held.When = stage;
    held.Round = match->RoundNumber;
    // A winner counts only after RoundOver; until then the account carries 0, which means
    // undecided throughout this class.
    held.WinPlayer = match->CurrentRound.RoundOver ? match->winplayer : 0;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const Player* player = dynamic_cast<const Player*>(handle.get());
        if (player && player->IAmDead && num >= 0 && num <= MatchCheckMessage::MaxPlayer) held.DeadPlayers |= 1u << num;
    }
    return held;
}

void MatchAgreement::Update() {
    const std::optional<MatchCheckMessage> held = held_(Stage::RoundOver);
    if (held && held->WinPlayer) SendRoundOverOnce(*held);
}

// Update and Received can both get here for one round; roundSent_ lets the account out once.
void MatchAgreement::SendRoundOverOnce(const MatchCheckMessage& held) {
    if (roundSent_ == held.Round) return;
    roundSent_ = held.Round;
    send_(held);
}

void MatchAgreement::Received(const MatchCheckMessage& check) {
    switch (check.When) {
        case Stage::RoundOver: {
            const std::optional<MatchCheckMessage> mine = held_(Stage::RoundOver);
            if (!mine) return;
            // Everything the other side decided came before its account.
            if (mine->WinPlayer) SendRoundOverOnce(*mine);
            // An open round holds WinPlayer 0, so a received winner of 2 differs and becomes a
            // disagreement. This side's own account has already gone out if it was decided, so the
            // other side can find the difference too.
            Compare(*mine, check);
            if (mine->WinPlayer && !Disagreed()) roundAgreed_ = check.Round;
            return;
        }
        case Stage::RunEnd:
            otherRunEnded_ = true;
            return SendFinalWhenBothEnded();
        case Stage::Final:
            theirFinal_ = check;
            if (myFinal_) Compare(*myFinal_, check);
            return;
    }
}

void MatchAgreement::EndRun() {
    if (runEnded_) return;
    runEnded_ = true;
    const std::optional<MatchCheckMessage> held = held_(Stage::RunEnd);
    if (!held) return;
    send_(*held);
    SendFinalWhenBothEnded();
}

// Runs to the end on whichever comes last, this side's EndRun or the other's RunEnd. A Final that
// arrived earlier waits in theirFinal_ and is compared here; a later one is compared in Received.
void MatchAgreement::SendFinalWhenBothEnded() {
    if (!runEnded_ || !otherRunEnded_ || myFinal_) return;
    myFinal_ = held_(Stage::Final);
    if (!myFinal_) return;
    send_(*myFinal_);
    if (theirFinal_) Compare(*myFinal_, *theirFinal_);
}

void MatchAgreement::Compare(const MatchCheckMessage& mine, const MatchCheckMessage& theirs) {
    if (SameResult(mine, theirs) || Disagreed()) return;
    disagreement_ = "this side holds " + Describe(mine) + "; the other side holds " + Describe(theirs);
    engine::Log::Warning("The two sides of the online match disagree: " + disagreement_);
}

MatchAgreement::Outcome MatchAgreement::RoundOutcome() const {
    if (Disagreed()) return Outcome::Disagreed;
    const std::optional<MatchCheckMessage> mine = held_(Stage::RoundOver);
    // Agreement belongs to one round: after round 0 is agreed, the outcome is Pending again once
    // this side holds round 1.
    return mine && roundAgreed_ == mine->Round ? Outcome::Agreed : Outcome::Pending;
}

MatchAgreement::Outcome MatchAgreement::RunOutcome() const {
    if (Disagreed()) return Outcome::Disagreed;
    // Having both Finals is enough, because they were compared when the second came in and a
    // difference would have returned Disagreed above.
    return myFinal_ && theirFinal_ ? Outcome::Agreed : Outcome::Pending;
}

// Without this, a new match's round 0 could look already sent or already agreed.
void MatchAgreement::Reset() {
    roundSent_.reset();
    roundAgreed_.reset();
    runEnded_ = otherRunEnded_ = false;
    myFinal_.reset();
    theirFinal_.reset();
    disagreement_.clear();
}
