#include <gtest/gtest.h>

#include "GuidedFixture.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "tutorial/ScreenMask.h"
#include "tutorial/ConTuteTriggers.h"
#include "tutorial/TutorialButtons.h"

namespace tutorialtest {
namespace {

TEST_F(GuidedTutorialTest, TwoPlayersPlayEveryStepThenTheMatchGoesOnAsALocalMatch) {
    Begin(false);
    EXPECT_FALSE(Driver().SinglePlayer);
    EXPECT_TRUE(Driver().HighlightsRParent->activeSelf());
    EXPECT_TRUE(P(1)->_Move->Immobile);
    // The script has 30 steps, 0 to 29. A failed ASSERT inside PlayStep returns from that helper
    // only, so the loop checks for it; otherwise one stuck step would be followed by a time-out
    // for each later one.
    for (int i = 0; i < 30; ++i) {
        PlayStep(i, true);
        if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(ConTute::Instance->gameObject()->activeSelf());
    EXPECT_FALSE(TutorialButtons::Instance->gameObject()->activeSelf()) << "an ordinary match has no tutorial buttons";
    EXPECT_EQ(match().MatchType, SpecialMatchType::Local);
    EXPECT_FALSE(BuildOf(1).BuyRestricted || BuildOf(1).SellRestricted || BuildOf(1).PlaceRestricted ||
                 BuildOf(1).PickupRestricted || P(2)->_Move->Immobile);
    EXPECT_EQ(frontEnd->music.back(), int(SpecialMatchType::Local));
    // The blocks each player built stand where the script asked for them.
    for (int num : {1, 2}) {
        // Squares are written for red and mirrored for blue by Half, which takes x to 16 - x:
        // red's reactor at (3, 8) is matched by blue's at (13, 8), and the Zaptor at (4, 1) by one
        // at (12, 1).
        for (auto [ting, red] : {std::pair{Things::Pgen, Coord{3, 8}}, std::pair{Things::Wall, Coord{3, 9}},
                                 std::pair{Things::Pgen, Coord{3, 2}}, std::pair{Things::Zaptor, Coord{4, 1}}}) {
            const Block* block = Refs::Ref->_SolidsGrid.GetThingHere(Half(num, red), num);
            ASSERT_TRUE(block) << "player " << num << " at " << Half(num, red).ToString();
            EXPECT_EQ(block->WhatAmI, ting);
        }
    }
}

TEST_F(GuidedTutorialTest, EverySquareAStepPointsAtShowsAboveTheStepPanel) {
    Begin(false);
    ShowStep(0);
    int squares = 0;
    for (const auto& step : Driver().Messages) {
        const auto* place = dynamic_cast<const ConTuteMessagePlace*>(step.get());
        if (!place) continue;
        for (Coord cell : {place->redcord, place->bluecord}) {
            // A cell is centred on its whole-number coordinate, so its area starts half a unit
            // lower: cell (3, 8) covers 2.5 to 3.5 across and 7.5 to 8.5 up.
            const auto shown = ScreenMask::OnCanvas({float(cell.x) - 0.5f, float(cell.y) - 0.5f, 1, 1});
            ASSERT_TRUE(shown) << cell.ToString();
            EXPECT_GE(shown->y, ConTute::PanelTop - 0.5f) << cell.ToString() << " lies under the step panel";
            EXPECT_LE(shown->yMax(), float(engine::Screen::height()) + 0.5f) << cell.ToString();
            ++squares;
        }
    }
    // Guards against the loop passing because it found nothing to check. Each place step adds two
    // squares, so more than 4 means at least three such steps.
    EXPECT_GT(squares, 4);
}

TEST_F(GuidedTutorialTest, WithoutAGamepadTheSkipHintNamesTheKeyboardsKey) {
    Begin(false);
    ASSERT_TRUE(Driver().SkipText);
    EXPECT_TRUE(Driver().SkipText->activeSelf());
    EXPECT_EQ(Driver().SkipText->GetComponent<engine::Text>()->text, "Press 'H' to skip tutorial");
}

TEST_F(GuidedTutorialTest, AStepWaitsForBothHalvesEachOnItsOwnCondition) {
    Begin(false);
    ShowStep(0);
    BuildOf(1).Action();
    RunFrames(30);
    EXPECT_EQ(Driver().MessageIndex, 0) << "red alone ended a two-player step";
    // Red's half stays recorded while the step waits, so red need not act again when blue finally
    // does.
    EXPECT_TRUE(Step().redDone);
    // Return is blue's key.
    engine::Input::TapKey(engine::KeyCode::Return);
    RunFrames(2);
    EXPECT_EQ(Driver().MessageIndex, 1);
    // A press during the pause between steps does not count for the next one.
    BuildOf(1).Action();
    BuildOf(2).Action();
    ShowStep(1);
    RunFrames(5);
    EXPECT_FALSE(Step().redDone || Step().blueDone);
    // Both on the same frame end the step on that frame.
    BuildOf(1).Action();
    BuildOf(2).Action();
    RunFrames(1);
    EXPECT_EQ(Driver().MessageIndex, 2);
}

TEST_F(GuidedTutorialTest, PlaceStepsWantTheOwnBlockOnTheOwnSquare) {
    Begin(false);
    // Step 11 has both players buy a reactor, so each of them enters step 12 with one in hand.
    for (int i = 0; i < 12; ++i) PlayStep(i, true);
    ShowStep(12);
    // Red puts its reactor on the wrong square first: not done, and it can pick it up again.
    ASSERT_TRUE(ActOn(1, {4, 7}));
    RunFrames(2);
    EXPECT_FALSE(Step().redDone);
    // Acting on the same square a second time lifts the block again, which works only while the
    // misplaced block is left unrestricted.
    ASSERT_TRUE(ActOn(1, {4, 7}));
    EXPECT_TRUE(BuildOf(1).AreYeHoldin()) << "a wrongly placed block was restricted";
    // Nothing can be bought during a place step.
    EXPECT_TRUE(BuildOf(1).CheckConTuteBuyRestriction(Things::Pgen));
    ASSERT_TRUE(ActOn(1, {3, 8}));
    RunFrames(2);
    EXPECT_TRUE(Step().redDone);
    // Once the right square is filled, the block is locked in place and red may place nothing
    // more, so red cannot undo its half while blue is still busy.
    EXPECT_TRUE(BlockAt({3, 8})->Restricted);
    EXPECT_TRUE(BuildOf(1).PlaceRestricted);
    EXPECT_FALSE(Step().blueDone);
}

TEST_F(GuidedTutorialTest, SecondReactorAllowsOneOfEachKindInEitherOrder) {
    Begin(false);
    for (int i = 0; i < 20; ++i) PlayStep(i, true);
    ShowStep(20);
    ASSERT_TRUE(ActOn(1, ShopOf(1, Things::Pgen)));
    // The step needs a frame to notice the purchase and strike the reactor from red's list. The
    // check returns true for a kind that may not be bought, so the wall, still on the list, gives
    // false.
    RunFrames(1);
    EXPECT_TRUE(BuildOf(1).CheckConTuteBuyRestriction(Things::Pgen));
    EXPECT_FALSE(BuildOf(1).CheckConTuteBuyRestriction(Things::Wall));
    EXPECT_FALSE(BuildOf(2).CheckConTuteBuyRestriction(Things::Pgen)) << "blue's list changed with red's purchase";
}

TEST_F(GuidedTutorialTest, TheIncomeGaugeStepsRingEachPlayersGauge) {
    Begin(false);
    for (int i = 0; i < 7; ++i) PlayStep(i, true);
    ShowStep(7);
    ASSERT_EQ(Step().Highlight, 10);
    // Highlight 10 is an index into each team's own set of highlights, so one step number has to
    // light a separate ring for red and for blue.
    for (int team : {1, 2}) {
        const engine::GameObject& highlight = *Driver().GetHighLights(team)[10];
        EXPECT_TRUE(highlight.activeInHierarchy()) << "team " << team;
        ExpectRingsTheGauge(*highlight.GetComponent<engine::LineRenderer>(), team);
    }
}

TEST_F(GuidedTutorialTest, AgainstTheBotTheComputerIsCommandedAndRedIsWaitedFor) {
    Begin(true);
    EXPECT_TRUE(Driver().SinglePlayer);
    EXPECT_FALSE(Driver().HighlightsRParent->activeSelf());
    for (int i = 0; i < 30; ++i) {
        // Only red's half is scripted; the bot has to supply blue's, or PlayStep runs out of
        // frames.
        PlayStep(i, false);
        if (HasFatalFailure()) return;
        if (i == 23) {
            // The bot holds its Zaptor until red's is in place.
            EXPECT_EQ(ai->commands.back(), "buy");
        }
    }
    // The exact order matters, and the squares are blue's mirrored ones: 16 - 3 = 13 for the
    // reactor and wall, 16 - 4 = 12 for the Zaptor.
    EXPECT_EQ(ai->commands, (std::vector<std::string>{"buy", "place 13 8", "buy", "place 13 9",
                                                      "second reactor", "buy", "place 12 1"}));
    EXPECT_EQ(ai->playOns, 1);
    EXPECT_EQ(match().MatchType, SpecialMatchType::Local);
}

TEST_F(GuidedTutorialTest, RedAheadOfTheBotSpeedsItUp) {
    // The bot's command never finishes, which holds step 11 open long enough to see the speed
    // change after red is done.
    ai->busyForEver = true;
    Begin(true);
    for (int i = 0; i < 11; ++i) PlayStep(i, false);
    ShowStep(11);
    ASSERT_TRUE(ActOn(1, ShopOf(1, Things::Pgen)));
    RunFrames(2);
    EXPECT_EQ(P(2)->Pinfo->_AIPersonality->Speed, ConTute::AIFastSpeed);
    EXPECT_EQ(Driver().MessageIndex, 11) << "the step ended without the bot's half";
}

TEST_F(GuidedTutorialTest, AStepWaitingOnTheComputerDoesNotWaitForEver) {
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "commands fail" : "commands never finish");
        ai->fail = fails;
        ai->busyForEver = !fails;
        Begin(true);
        for (int i = 0; i < 11; ++i) PlayStep(i, false);
        ShowStep(11);
        ASSERT_TRUE(ActOn(1, ShopOf(1, Things::Pgen)));
        const float wait = fails ? ConTute::AIStartGrace : ConTute::AIStepTimeout;
        // Seconds become frames at 60 a second, with 40 frames to spare. A failed command is given
        // up after the short grace, an endless one only after the full step timeout.
        ASSERT_TRUE(RunUntil([&] { return Driver().MessageIndex == 12; }, int(wait * 60) + 40));
        // The step moved on although blue never got its reactor, so later steps cannot count on
        // the bot holding one.
        EXPECT_FALSE(BuildOf(2).AreYeHoldin());
    }
}

}  // namespace
}  // namespace tutorialtest
