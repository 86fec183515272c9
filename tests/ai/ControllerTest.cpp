/*
 * Checks the computer player's controller inside real matches: its side of the arena, pace,
 * forecasts, shopping, block queue and path costs. Begin seats the computers and plays past the
 * count-in; a test then sets up the state it needs and reads the controller's answer, running
 * frames only where play has to advance. Personality records can be shared between matches, so a
 * test that changes a shared one has to put it back.
 */
#include "AIFixture.h"
#include "ai/AITasksComposite.h"
#include "ai/PathFinder.h"
#include "arena/build/Build.h"
#include "core/DirectionTools.h"

namespace aitest {
namespace {

// The two sides mirror each other in column only: the shop squares are in column 15 for seat 2 and
// column 1 for seat 1, on the same rows.
TEST_F(AITest, EachSideHasItsDirectionsAndShopSquares) {
    Begin({{1, AIPersonas::Normal}, {2, AIPersonas::Normal}});
    EXPECT_EQ(Bot(2).TowardsThem, Direction::Left);
    EXPECT_EQ(Bot(2).TowardsMe, Direction::Right);
    EXPECT_EQ(Bot(2).ShopPosPgen(), Coord(15, 6));
    EXPECT_EQ(Bot(2).ShopPosWall(), Coord(15, 5));
    EXPECT_EQ(Bot(2).ShopPoszaptor(), Coord(15, 4));
    EXPECT_EQ(Bot(1).TowardsThem, Direction::Right);
    EXPECT_EQ(Bot(1).ShopPosPgen(), Coord(1, 6));
    EXPECT_EQ(Bot(1).ShopPoszaptor(), Coord(1, 4));
    ASSERT_EQ(Bot(2).Enemies.size(), 1u);
    EXPECT_EQ(Bot(2).Enemies[0].get(), &P(1));
}

TEST_F(AITest, PaceFollowsTheSharedRecordsSpeed) {
    Begin({{2, AIPersonas::Default}});
    Bot(2).Personality().Speed = 0.2f;
    // Both expected times fit 0.12 / Speed: 0.12 / 0.2 = 0.6 and 0.12 / 1.1 is about 0.109.
    EXPECT_FLOAT_EQ(Bot(2).MovementTime(), 0.6f);
    Bot(2).Personality().Speed = 1.1f;
    EXPECT_NEAR(Bot(2).MovementTime(), 0.109f, 0.001f);
}

TEST_F(AITest, ATutorialsPaceForTheSharedBotLastsIntoTheNextMatch) {
    const auto bot = AIPersonalities::GetPersonality(AIPersonas::TutorialBot);
    // Puts the shared record's speed back to 0.2 however the test ends, since any later test in
    // the process gets the same record.
    struct Restore {
        std::shared_ptr<AIPersonality> record;
        ~Restore() { record->Speed = 0.2f; }
    } restore{bot};
    bot->Speed = 1.1f;  // as the guided tutorial leaves it when it hurries the bot
    Begin({{2, AIPersonas::TutorialBot}});
    EXPECT_NEAR(Bot(2).MovementTime(), 0.109f, 0.001f);
}

TEST_F(AITest, ForecastIsTheReserveAndTwiceTheIncomeForAnySecondsFromFourToFive) {
    // Reserve plus twice the income: 3 + 2 * -2 = -1 for 4 seconds and for 5, and 10 + 2 * 3 = 16.
    EXPECT_EQ(AIController::ForecastReserve(3, -2, 4), -1);
    EXPECT_EQ(AIController::ForecastReserve(3, -2, 5), -1);
    EXPECT_EQ(AIController::ForecastReserve(10, 3, 4), 16);
    Begin({{2, AIPersonas::Default}});
    BaseOf(2).EnergyReserve = 9;
    EXPECT_EQ(Bot(2).MoneyInBankXSecondsInFuture(4), 9 + 2 * Bot(2).NetBankEnergyFlow());
}

// Seats the computer by hand because Begin would play past the count-in that this test is about.
TEST_F(AITest, NothingAdvancesWhileTheCountInHoldsThePlayers) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    match().Players[1]->AI = true;
    match().Players[1]->AddAIPersonality(AIPersonas::Vedeviz);
    PlayArena();
    RunFrames(30);
    // Proves that 30 frames have not outlasted the count-in; without it the checks below would say
    // nothing.
    ASSERT_TRUE(P(2)._Move->Immobile);
    EXPECT_EQ(Bot(2).DescribeStrategy(), "deciding");
    EXPECT_EQ(CellOf(2), Coord(14, 5));
}

TEST_F(AITest, ABuyCommandBuysWalksHomeAndStopsThere) {
    Begin({{2, AIPersonas::TutorialBot}});
    AI().BuyThis(2, Things::Wall);
    EXPECT_FLOAT_EQ(Bot(2).Personality().Speed, 0.2f);
    // Stops as soon as the controller is passive, or after 1800 frames, so a bot that never
    // finishes fails the next check instead of hanging the run.
    for (int i = 0; i < 60 * 30 && !AI().IsPassive(2); ++i) RunFrames(1);
    EXPECT_TRUE(AI().IsPassive(2));
    EXPECT_EQ(P(2)._Build->WhatAreYeHoldin(), Things::Wall);
    EXPECT_EQ(CellOf(2), Coord(14, 5));
    EXPECT_TRUE(log.Contains("AI !!ALLDONE!!"));
}

TEST_F(AITest, DestroyedDefenceBlocksAreQueuedOldestFirst) {
    Begin({{2, AIPersonas::Defender}});
    AI().DefenseBlockSploded(2, {14, 5});
    AI().DefenseBlockSploded(2, {13, 5});
    AI().DefenseBlockSploded(1, {3, 3});  // a person has no controller
    EXPECT_EQ(Bot(2).DbloksplodePoses, (std::vector<Coord>{{14, 5}, {13, 5}}));
}

TEST_F(AITest, PathsFollowTheMovementCostsOfTheArena) {
    // Passive, so the bot does not wander or build while the costs are read.
    Begin({{2, AIPersonas::Default}}, true);
    const PathFinder& paths = *Bot(2)._PathFinder;
    EXPECT_EQ(paths.GetPathFromTo({6, 3}, {9, 3}), (std::vector<Coord>{{6, 3}, {7, 3}, {8, 3}, {9, 3}}));
    // Another owner's wall cannot be entered, so the search ends elsewhere.
    EXPECT_NE(paths.GetPathFromTo({5, 1}, {3, 0}).back(), Coord(3, 0));
    // The home columns of the other side lie in its exclusion zone.
    EXPECT_FALSE(paths.GetTraversalDifficulty({2, 4}));
    // The person standing on (7, 5): dearer the longer they stand, impassable after 6 s.
    Walk(1, Direction::Right, 5);
    // The costs below are asked for this very cell, so a walk that fell short must stop the test.
    ASSERT_EQ(CellOf(1), Coord(7, 5));
    P(1)._Move->haventMovedTime = 3;
    EXPECT_EQ(paths.GetTraversalDifficulty({7, 5}), 10.5f);
    EXPECT_TRUE(Bot(2).IsThisSquareFreeOfSolids({7, 5}));
    P(1)._Move->haventMovedTime = 6.5f;
    EXPECT_FALSE(paths.GetTraversalDifficulty({7, 5}));
    EXPECT_TRUE(Bot(2).IsIdleEnemyPlayerHere({7, 5}));
    EXPECT_FALSE(Bot(2).IsThisSquareFreeOfSolids({7, 5}));
    // The bot's own wall can be entered at a high cost, unlike the other owner's wall above.
    Put(Things::Wall, {8, 6}, 2);
    EXPECT_FLOAT_EQ(*paths.GetTraversalDifficulty({8, 6}), 100);
    EXPECT_FALSE(paths.GetTraversalDifficulty({0, 6}));  // outside the playable area
}

}  // namespace
}  // namespace aitest
