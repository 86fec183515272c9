#pragma once
// Holding a result back until the two sides of an online match agree on it: the win/lose screen
// waits for one round's agreement, the headless run's report for the whole run's. The wait ends
// with no failure once the other side's account equals this side's; the other player gone, an
// account that differs or none within the time-out all end it as the failed link, so that
// neither side shows a result the other does not hold.

#include <functional>
#include <optional>
#include <string>

#include "online/MatchAgreement.h"

class AgreementWait {
public:
    enum class On { Round, Run };
    // Nothing once both sides agree, otherwise why they cannot.
    using Done = std::function<void(const std::optional<std::string>& failure)>;

    // Seconds of real time a side waits for the other's account of a round.
    static constexpr double RoundTimeoutSeconds = 30;
    static constexpr const char* LinkFailed = "the link to the other player failed during the match";

    // Replaces a wait still running, which then ends without a word.
    void Start(On on, double timeoutSeconds, Done done);
    // Each frame while waiting: linked says whether the other player is still in the match.
    void Poll(const MatchAgreement& agreement, bool linked);
    // This side left the match: the wait ends without a word.
    void Cancel() { done_ = nullptr; }
    bool Waiting() const { return static_cast<bool>(done_); }

private:
    void End(const std::optional<std::string>& failure);

    On on_ = On::Round;
    double deadline_ = 0;
    Done done_;
};
