// The two sides of an online match agree on its result or both know they do not: two agreements
// joined by a fake ordered link whose messages the test delivers, holds back or drops one by one,
// each side's arena reduced to the result it holds. A side applies the other's decisions (its
// player's death) when they arrive, as the real arenas do with op 6.

#include "online/MatchAgreement.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "engine/Log.h"

namespace {

using Stage = MatchCheckMessage::Stage;
using Outcome = MatchAgreement::Outcome;

constexpr std::uint32_t Dead(int player) { return 1u << player; }

// One side: the result its arena holds, its agreement and the messages on their way to it.
struct Side {
    int Me = 0;
    MatchCheckMessage Holds;
    std::deque<std::function<void()>> Inbox;
    Side* Other = nullptr;
    MatchAgreement Agreement{[this](const MatchCheckMessage& check) {
                                 Other->Inbox.push_back([other = Other, check] { other->Agreement.Received(check); });
                             },
                             [this](Stage stage) {
                                 MatchCheckMessage held = Holds;
                                 held.When = stage;
                                 return std::optional(held);
                             }};

    // This side's player dies here, which decides the round, and the other side is told.
    void MyPlayerDies(int winner) {
        Die(Me, winner);
        Other->Inbox.push_back([other = Other, me = Me, winner] { other->Die(me, winner); });
    }
    void Die(int player, int winner) {
        Holds.DeadPlayers |= Dead(player);
        if (!Holds.WinPlayer) Holds.WinPlayer = winner;
    }
    bool DeliverOne() {
        if (Inbox.empty()) return false;
        auto next = std::move(Inbox.front());
        Inbox.pop_front();
        next();
        return true;
    }
};

class MatchAgreementTest : public ::testing::Test {
protected:
    MatchAgreementTest() {
        a.Me = 1;
        b.Me = 2;
        a.Other = &b;
        b.Other = &a;
    }
    // Every message on its way, both ways, as the frames of both sides run.
    void DeliverEverything() {
        for (bool more = true; more;) {
            a.Agreement.Update();
            b.Agreement.Update();
            more = a.DeliverOne() | b.DeliverOne();
        }
    }

    engine::LogCapture log;
    Side a, b;
};

TEST_F(MatchAgreementTest, ADeathStillOnItsWayWhenOneSideStopsIsInBothResults) {
    // B's player dies in B's last frame; its death is still on the way when A stops.
    b.MyPlayerDies(1);
    a.Agreement.EndRun();
    b.Agreement.EndRun();
    EXPECT_EQ(a.Holds.WinPlayer, 0) << "reporting at its own last frame, A would call the round undecided";
    DeliverEverything();

    for (Side* side : {&a, &b}) {
        EXPECT_EQ(side->Agreement.RunOutcome(), Outcome::Agreed) << side->Agreement.Disagreement();
        EXPECT_EQ(side->Holds.WinPlayer, 1);
        EXPECT_EQ(side->Holds.DeadPlayers, Dead(2));
    }
}

TEST_F(MatchAgreementTest, EachSideSeeingItsOwnPlayerDieFirstIsADesyncOnBothSides) {
    a.MyPlayerDies(2);
    b.MyPlayerDies(1);
    DeliverEverything();
    a.Agreement.EndRun();
    b.Agreement.EndRun();
    DeliverEverything();
    for (Side* side : {&a, &b}) {
        EXPECT_TRUE(side->Agreement.Disagreed());
        EXPECT_EQ(side->Agreement.RoundOutcome(), Outcome::Disagreed) << "neither side shows a result";
        EXPECT_EQ(side->Agreement.RunOutcome(), Outcome::Disagreed) << "neither side claims the win";
    }
    EXPECT_TRUE(log.Contains("The two sides of the online match disagree"));
}

TEST_F(MatchAgreementTest, AnAccountOfADecidedRoundWhileTheRoundIsOpenHereIsADesync) {
    // B's player dies, but its death never reaches A (refused there); B's account does.
    b.Die(2, 1);
    b.Agreement.Update();
    a.DeliverOne();
    EXPECT_TRUE(a.Agreement.Disagreed()) << a.Agreement.Disagreement();
    EXPECT_NE(a.Agreement.Disagreement().find("player 1 won"), std::string::npos) << a.Agreement.Disagreement();
}

TEST_F(MatchAgreementTest, ARoundsResultIsFinalOnEachSideOnceTheOthersAccountOfItArrives) {
    b.MyPlayerDies(1);
    b.Agreement.Update();
    EXPECT_EQ(b.Agreement.RoundOutcome(), Outcome::Pending) << "B's round is over, but A's account is not in";
    a.DeliverOne();  // B's player's death: A's round is over too
    EXPECT_EQ(a.Agreement.RoundOutcome(), Outcome::Pending) << "B's account is still on its way";
    DeliverEverything();
    for (Side* side : {&a, &b}) {
        EXPECT_FALSE(side->Agreement.Disagreed()) << side->Agreement.Disagreement();
        EXPECT_EQ(side->Agreement.RoundOutcome(), Outcome::Agreed);
    }
    EXPECT_EQ(a.Agreement.RunOutcome(), Outcome::Pending) << "a run's result waits for both ends";

    // The next round is open again.
    for (Side* side : {&a, &b}) side->Holds = {MatchCheckMessage::Stage::RoundOver, 1, 0, 0};
    EXPECT_EQ(a.Agreement.RoundOutcome(), Outcome::Pending);
}

TEST_F(MatchAgreementTest, AnUndecidedAccountWhileTheRoundIsOpenHereDecidesNothing) {
    // A peer's account with no winner (no honest peer sends one) leaves the round undecided.
    a.Agreement.Received({MatchCheckMessage::Stage::RoundOver, 0, 0, 0});
    a.Die(2, 1);
    EXPECT_EQ(a.Agreement.RoundOutcome(), Outcome::Pending);
}

TEST_F(MatchAgreementTest, AnEndThatNeverArrivesLeavesBothSidesWithoutAResult) {
    b.MyPlayerDies(1);
    DeliverEverything();
    a.Agreement.EndRun();
    b.Agreement.EndRun();
    a.Inbox.clear();  // the link drops B's end on the way to A, and fails
    DeliverEverything();
    EXPECT_EQ(a.Agreement.RunOutcome(), Outcome::Pending);
    EXPECT_EQ(b.Agreement.RunOutcome(), Outcome::Pending) << "B heard A's end but never A's account";
}

}  // namespace
