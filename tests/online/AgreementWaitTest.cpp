// The wait that holds a result back until the other side of an online match agrees: it ends on the
// first frame that knows the answer, and every way the answer can fail to come is the failed link.

#include "online/AgreementWait.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"

namespace {

using Stage = MatchCheckMessage::Stage;

// This side's round is over: player 1 won, player 2 is dead.
const MatchCheckMessage Held{Stage::RoundOver, 0, 1, 1u << 2};

// One way a wait can end. The name becomes part of the test's name and so must hold only letters,
// digits or underscores; the readable description goes into messages. An empty theirAccount means
// that nothing arrived from the other side.
struct Case {
    const char* name;
    const char* what;
    std::optional<MatchCheckMessage> theirAccount;
    bool otherStays;
    double secondsWaited;
    bool succeeds;
    const char* failureHas;  // when it fails

    // GoogleTest finds this by argument lookup and prints the description instead of the struct's
    // raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class AgreementWaitTest : public ::testing::TestWithParam<Case> {
protected:
    engine::LogCapture log;
    engine::World world;
    // What this side sends is dropped, and its own account for any stage asked is Held with that
    // stage filled in, so the outcome depends on the account received.
    MatchAgreement agreement{[](const MatchCheckMessage&) {},
                             [](Stage stage) {
                                 MatchCheckMessage held = Held;
                                 held.When = stage;
                                 return std::optional(held);
                             }};
};

TEST_P(AgreementWaitTest, TheWaitEndsAsTheOtherSideAnswers) {
    const Case& c = GetParam();
    if (c.theirAccount) agreement.Received(*c.theirAccount);
    // Two layers: the outer one is empty until the callback comes, the inner one is empty on
    // agreement and holds the reason on failure.
    std::optional<std::optional<std::string>> verdict;
    AgreementWait wait;
    wait.Start(AgreementWait::On::Round, AgreementWait::RoundTimeoutSeconds,
               [&verdict](const std::optional<std::string>& failure) { verdict = failure; });
    // Turns seconds into frames at 60 a second. The time-out case adds half a second, 30 frames,
    // so the limit has clearly passed at the single poll.
    world.RunFrames(static_cast<int>(c.secondsWaited * 60));
    wait.Poll(agreement, c.otherStays);
    ASSERT_TRUE(verdict.has_value()) << c.what << ": still waiting";
    EXPECT_FALSE(wait.Waiting());
    if (c.succeeds) {
        EXPECT_FALSE(verdict->has_value()) << c.what << ": " << verdict->value_or("");
        return;
    }
    ASSERT_TRUE(verdict->has_value()) << c.what;
    // Every failure carries the common link-failed text as well as the word that belongs to its
    // case.
    EXPECT_NE((*verdict)->find(AgreementWait::LinkFailed), std::string::npos) << **verdict;
    EXPECT_NE((*verdict)->find(c.failureHas), std::string::npos) << **verdict;
}

// An account that has already arrived counts even if the other side then leaves. In the
// disagreement the winner is 2 and the dead mask is 1u << 1, or 2, against this side's winner 1
// and mask 4.
INSTANTIATE_TEST_SUITE_P(
    Answers, AgreementWaitTest,
    ::testing::Values(
        Case{"Agreed", "the same account", Held, true, 0, true, ""},
        Case{"AgreedThenLeft", "the same account, then the other left", Held, false, 0, true, ""},
        Case{"Disagreed", "the other saw its own player die first",
             MatchCheckMessage{Stage::RoundOver, 0, 2, 1u << 1}, true, 0, false, "disagree"},
        Case{"LeftFirst", "the other left before its account came", std::nullopt, false, 0, false, "failed"},
        Case{"TimedOut", "no account within the time-out", std::nullopt, true,
             AgreementWait::RoundTimeoutSeconds + 0.5, false, "failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AgreementWaitTimeTest, AWaitGoesOnUntilItsTimeIsUpAndACancelledOneNeverAnswers) {
    engine::LogCapture log;
    engine::World world;
    MatchAgreement agreement{[](const MatchCheckMessage&) {}, [](Stage) { return std::optional(Held); }};
    int answers = 0;
    AgreementWait wait;
    wait.Start(AgreementWait::On::Round, 10, [&answers](const std::optional<std::string>&) { ++answers; });
    // Nine of the ten seconds: a poll without an answer must leave the wait open.
    world.RunFrames(9 * 60);
    wait.Poll(agreement, true);
    EXPECT_TRUE(wait.Waiting());
    EXPECT_EQ(answers, 0);
    wait.Cancel();
    // Takes the total to eleven seconds, past the limit, so a wait that was still alive would
    // report a time-out at the next poll.
    world.RunFrames(2 * 60);
    wait.Poll(agreement, true);
    EXPECT_EQ(answers, 0) << "a side that left hears nothing";
}

}  // namespace
