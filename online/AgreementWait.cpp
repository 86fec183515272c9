/*
 * Runs a wait for match agreement that ends through one callback. Start stores the callback and a
 * real-time deadline, and Poll checks for an end; a non-empty done_ is what marks a wait as
 * running.
 */
#include "online/AgreementWait.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"

void AgreementWait::Start(On on, double timeoutSeconds, Done done) {
    on_ = on;
    deadline_ = engine::Time::unscaledTime() + timeoutSeconds;
    done_ = std::move(done);
}

void AgreementWait::Poll(const MatchAgreement& agreement, bool linked) {
    if (!done_) return;
    const MatchAgreement::Outcome outcome =
        on_ == On::Round ? agreement.RoundOutcome() : agreement.RunOutcome();
    // The outcome is tested before the link and the deadline, so an agreement already reached
    // still succeeds if the other player has just gone.
    if (outcome == MatchAgreement::Outcome::Agreed) return End(std::nullopt);
    if (outcome == MatchAgreement::Outcome::Disagreed)
        return End("the two devices disagree about the match (" + agreement.Disagreement() +
                   "): " + LinkFailed);
    if (!linked) return End(std::string(LinkFailed));
    if (engine::Time::unscaledTime() >= deadline_) {
        engine::Log::Warning("No account of the match came from the other side in time");
        End(std::string(LinkFailed));
    }
}

void AgreementWait::End(const std::optional<std::string>& failure) {
    // The caller may start another wait or end the match from inside.
    Done done = std::exchange(done_, nullptr);
    done(failure);
}
