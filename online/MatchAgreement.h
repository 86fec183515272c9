#pragma once
// Whether the two sides of an online match hold the same result.
//
// Each side decides only its own players' deaths and tells the other (op 6), so a result reaches
// the two sides at different times; a message one side applied and the other never did would let
// each claim a different winner. At each decisive moment a side sends what it holds for decided
// (op 15: the round, the winning player, the dead): once its round is over, it sends its account
// and compares it with the other's. The other's decisions come before its account on the same
// ordered channel, so an account that differs from this side's, or arrives while this side's round
// is still open, is a desync: neither side may claim the win. The round's result is final once the
// other's account of it equals this side's (RoundOutcome).
//
// A run that stops after a set number of frames (the headless online run) ends in two steps: each
// side stops its match clock, so that it decides nothing more, and says so (RunEnd); a side that
// has heard the other's RunEnd holds every decision of both and sends its account (Final); the
// run's result stands when the other's Final equals its own.

#include <functional>
#include <optional>
#include <string>

#include "core/net/MatchMessages.h"

class MatchAgreement {
public:
    enum class Outcome { Pending, Agreed, Disagreed };
    using Sender = std::function<void(const MatchCheckMessage&)>;
    // This side's account now; none while no online match of two sides is running.
    using Holder = std::function<std::optional<MatchCheckMessage>(MatchCheckMessage::Stage)>;

    // Without a holder, the running arena's account (HeldByThisArena).
    explicit MatchAgreement(Sender send, Holder held = nullptr);

    static std::optional<MatchCheckMessage> HeldByThisArena(MatchCheckMessage::Stage stage);

    // Each frame of an online match: sends this side's account once its round is over.
    void Update();
    void Received(const MatchCheckMessage& check);
    // The run stops here; the caller has stopped the match clock.
    void EndRun();

    // Agreed once the other side's account of this side's current round is in and equal.
    Outcome RoundOutcome() const;
    // Agreed once both Finals are in and equal.
    Outcome RunOutcome() const;
    bool Disagreed() const { return !disagreement_.empty(); }
    // What differed, for the log; empty while nothing did.
    const std::string& Disagreement() const { return disagreement_; }
    // A new match.
    void Reset();

private:
    void SendRoundOverOnce(const MatchCheckMessage& held);
    void SendFinalWhenBothEnded();
    void Compare(const MatchCheckMessage& mine, const MatchCheckMessage& theirs);

    Sender send_;
    Holder held_;
    std::optional<int> roundSent_, roundAgreed_;
    bool runEnded_ = false, otherRunEnded_ = false;
    std::optional<MatchCheckMessage> myFinal_, theirFinal_;
    std::string disagreement_;
};
