/*
 * Each test gives the right-hand computer player a single task, lets the game run, and compares
 * the reported success or failure with what is left in the arena: where the character stands,
 * which blocks exist, what is in its hand. RunTask takes the player, a time allowance and then the
 * task's own arguments. Two tests call Activate or Update on a task directly instead, to look at
 * its choice or plan before anything is carried out.
 */
#include "AIFixture.h"
#include "ai/AITaskConnect.h"
#include "ai/AITasksComposite.h"
#include "ai/AITasksPrimitive.h"

namespace aitest {
namespace {

class TaskTest : public AITest {
protected:
    // The character starts at (14, 5); the tests of refused tasks check that square to show it
    // never set off.
    void SetUp() override {
        Begin({{2, AIPersonas::Vedeviz}}, true);
    }
    Build& Hand() { return *P(2)._Build; }
};

// From (12, 5) the square (11, 4) is only diagonally adjacent, a distance of 2, so one more step
// is needed. Either neighbour will do, hence the check on distance rather than on a square.
TEST_F(TaskTest, AMoveStoppingShortEndsBesideTheSquareButNotDiagonally) {
    EXPECT_EQ(RunTask<AITaskMove>(2, 10, Coord{11, 5}, true), true);
    EXPECT_EQ(CellOf(2), Coord(12, 5));
    EXPECT_EQ(RunTask<AITaskMove>(2, 10, Coord{11, 4}, true), true);
    EXPECT_EQ((CellOf(2) - Coord(11, 4)).ManhattanDist(), 1);
}

TEST_F(TaskTest, AMoveToATakenSquareFailsAtOnceUnlessItStopsShort) {
    EXPECT_EQ(RunTask<AITaskMove>(2, 0.1f, Coord{13, 0}, false), false);
    EXPECT_EQ(CellOf(2), Coord(14, 5));
}

// The stall time must be cleared on failure, or the same move tried again would fail at once as
// well.
TEST_F(TaskTest, AMoveAfterStandingStillTooLongFailsAndClearsTheStall) {
    P(2)._Move->haventMovedTime = 4.5f;
    EXPECT_EQ(RunTask<AITaskMove>(2, 0.1f, Coord{10, 5}, false), false);
    EXPECT_LT(P(2)._Move->haventMovedTime, 1);
    EXPECT_EQ(RunTask<AITaskMove>(2, 10, Coord{10, 5}, false), true);
}

TEST_F(TaskTest, BuyingWalksToTheShopSquareOfTheKind) {
    const std::pair<Things, Coord> shops[] = {
        {Things::Wall, {15, 5}}, {Things::Pgen, {15, 6}}, {Things::Zaptor, {15, 4}}, {Things::SuperWall, {15, 5}}};
    for (const auto& [kind, square] : shops) {
        SCOPED_TRACE(ThingName(kind));
        // Refilled for each kind, so that an earlier purchase cannot leave too little for the
        // next.
        BaseOf(2).EnergyReserve = 15;
        EXPECT_EQ(RunTask<AITaskAcquireThisBlock>(2, 15, kind), true);
        EXPECT_EQ(CellOf(2), square);
        EXPECT_TRUE(Hand().AreYeHoldin());
    }
}

// From (10, 2) the shop squares in column 15 are 7, 8 and 9 steps away for rows 4, 5 and 6, so row
// 4 wins. Activate alone makes the choice; nothing is walked or sold.
TEST_F(TaskTest, SellingGoesToTheNearestShopSquare) {
    ASSERT_EQ(RunTask<AITaskMove>(2, 15, Coord{10, 2}, false), true);
    AITaskMoveAndSell sell(Bot(2), nullptr);
    sell.Activate();
    EXPECT_EQ(sell.closeestShoppos, Coord(15, 4));
}

TEST_F(TaskTest, AcquiringAKindInHandIsDoneAtOnceAndAnotherKindIsSoldFirst) {
    ASSERT_EQ(RunTask<AITaskAcquireThisBlock>(2, 15, Things::Wall), true);
    AITaskAcquireThisBlock same(Bot(2), nullptr, Things::Wall);
    same.Update();
    EXPECT_TRUE(same.done);
    EXPECT_FALSE(same.CurrentTask);
    std::optional<bool> result;
    Probe parent(Bot(2), result);
    auto& other = parent.Add<AITaskAcquireThisBlock>(Things::Pgen);
    // A single update only lays out the plan: the sale becomes the current task and the purchase
    // waits in the queue.
    other.Update();
    ASSERT_TRUE(other.CurrentTask);
    EXPECT_EQ(other.CurrentTask->Describe(), "MoveAndSell");
    ASSERT_EQ(other.SequenceOfTasks.size(), 1u);
    EXPECT_EQ(other.SequenceOfTasks[0]->Describe(), "MoveAndBuy(Pgen)");
}

TEST_F(TaskTest, BuildingOnATakenSquareSucceedsOnlyForTheOwnBlockOfTheKind) {
    Put(Things::Pgen, {11, 3}, 2);
    Put(Things::Pgen, {11, 7}, 1);
    EXPECT_EQ(RunTask<AITaskBuildThisBlockHere>(2, 0.1f, Coord{11, 3}, Things::Pgen, false), true);
    EXPECT_EQ(RunTask<AITaskBuildThisBlockHere>(2, 0.1f, Coord{11, 3}, Things::Wall, false), false);
    EXPECT_EQ(RunTask<AITaskBuildThisBlockHere>(2, 0.1f, Coord{11, 7}, Things::Pgen, false), false);
    EXPECT_EQ(CellOf(2), Coord(14, 5));
}

TEST_F(TaskTest, ABuiltDefenceWallIsFlaggedSoItsLossComesBack) {
    EXPECT_EQ(RunTask<AITaskBuildThisBlockHere>(2, 20, Coord{12, 6}, Things::Wall, true), true);
    Block* wall = BlockAt({12, 6});
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->WhatAmI, Things::Wall);
    EXPECT_TRUE(wall->DefenseBlock);
    wall->Splode();
    RunFrames(1);
    EXPECT_EQ(Bot(2).DbloksplodePoses, std::vector<Coord>{Coord(12, 6)});
}

// The square it stands on counts as taken, so from (14, 5) it goes to (14, 6), and the next time
// back to (14, 5), which is free again.
TEST_F(TaskTest, IdlingTakesTheFirstFreeHomeSquareCountingItsOwn) {
    EXPECT_EQ(RunTask<AITaskIdle>(2, 10), true);
    EXPECT_EQ(CellOf(2), Coord(14, 6));
    EXPECT_EQ(RunTask<AITaskIdle>(2, 10), true);
    EXPECT_EQ(CellOf(2), Coord(14, 5));
}

TEST_F(TaskTest, AReactorIsConnectedThroughTheCornerWall) {
    BaseOf(2).EnergyReserve = 15;
    EXPECT_EQ(RunTask<AITaskBuildAndConnectPgen>(2, 60, Coord{13, 2}), true);
    EXPECT_EQ(BlockAt({13, 1})->WhatAmI, Things::Wall);
    EXPECT_GT(Bot(2).NetBankEnergyFlow(), 0);
}

TEST_F(TaskTest, AConnectionWithNothingToBuildFailsInsteadOfWaiting) {
    // A reactor boxed in by the other side's walls can never be connected.
    Put(Things::Pgen, {9, 5}, 2);
    // With all four neighbours taken, no square is left for a connecting block.
    for (Coord c : {Coord{8, 5}, Coord{10, 5}, Coord{9, 6}, Coord{9, 4}}) Put(Things::Wall, c, 1);
    EXPECT_EQ(RunTask<AITaskConnect>(2, 0.1f, Coord{9, 5}), false);
}

}  // namespace
}  // namespace aitest

namespace aitest {
namespace {

// The right-hand player's turret fires towards lower columns, so a wall at (9, 3) would stand in
// its way. The turret ends up at (8, 3) and its old square is empty.
TEST_F(TaskTest, AWallPlacedInFrontOfAnOwnTurretMovesTheTurretInFrontOfIt) {
    Put(Things::Zaptor, {10, 3}, 2);
    BaseOf(2).EnergyReserve = 30;
    EXPECT_EQ(RunTask<AITaskBuildThisBlockHere>(2, 90, Coord{9, 3}, Things::Wall, false), true);
    ASSERT_TRUE(BlockAt({9, 3}));
    EXPECT_EQ(BlockAt({9, 3})->WhatAmI, Things::Wall);
    ASSERT_TRUE(BlockAt({8, 3}));
    EXPECT_EQ(BlockAt({8, 3})->WhatAmI, Things::Zaptor);
    EXPECT_FALSE(BlockAt({10, 3}));
}

TEST_F(TaskTest, GoHereWalksThereAndStops) {
    AI().GoHere(2, {9, 7});
    for (int i = 0; i < 60 * 20 && !AI().IsPassive(2); ++i) RunFrames(1);
    EXPECT_TRUE(AI().IsPassive(2));
    EXPECT_EQ(CellOf(2), Coord(9, 7));
}

TEST_F(TaskTest, ThePathfindingTestWalksBetweenItsTwoSquaresForEver) {
    std::optional<bool> result;
    auto probe = std::make_unique<Probe>(Bot(2), result);
    probe->Add<AITaskTestPathfinding>();
    Bot(2).SetRoot(std::move(probe));
    bool reachedLow = false, reachedHigh = false;
    for (int i = 0; i < 60 * 40 && !(reachedLow && reachedHigh && CellOf(2) == Coord(8, 2)); ++i) {
        RunFrames(1);
        reachedLow |= CellOf(2) == Coord(8, 2);
        // The high square counts only after the low one, so the loop ends early only on the full
        // trip from low to high and back to low.
        reachedHigh |= reachedLow && CellOf(2) == Coord(8, 8);
    }
    EXPECT_TRUE(reachedHigh);
    EXPECT_EQ(CellOf(2), Coord(8, 2));  // and back again
    EXPECT_FALSE(result);
}

}  // namespace
}  // namespace aitest
