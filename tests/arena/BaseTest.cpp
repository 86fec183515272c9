/*
 * Exercises a team's base from placement to destruction: its shops, bank, pipe entries and walls,
 * the energy it holds and the damage it takes. Order matters: the teams come first, because a base
 * of a team without players turns neutral, then the base, then IntialiseAllBases, and then one
 * frame for the walls. Damage to a part also flows into one pool of 32 points held by the base,
 * and when a team has lost its last base its players die.
 */
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "arena/Bank.h"
#include "arena/Shop.h"
#include "maps/CameraFraming.h"
#include "receptacles/DisplayProbe.h"

using namespace arenatest;

namespace {

class BaseTest : public ArenaTest {
protected:
    // Two players a side's worth of match: player 1 on team 1 (left), player 2 on team 2 (right).
    void TwoTeams() {
        p1 = &MakePlayer(1, 1);
        p2 = &MakePlayer(2, 2, LeftRight::Right);
        teams().AddNeutralTeams();
    }
    // A test may call this twice, so a second IntialiseAllBases must leave an earlier base usable.
    Infrastructure& Ready(int team, int id, Coord wall, Direction face, int energy = 15) {
        Infrastructure& base = MakeBase(team, id, wall, face, energy);
        bases().IntialiseAllBases();
        return base;
    }
    // Both stay null until TwoTeams has run.
    FakePlayer* p1 = nullptr;
    FakePlayer* p2 = nullptr;
};

// Nothing stands for two cases, an empty cell and a block that is no shop.
Things ShopWareAt(const ThingGrid& grid, Coord cell) {
    const Block* block = grid.GetThingHere(cell);
    return block && block->_Shop ? block->_Shop->WhatISell : Things::Nothing;
}

}  // namespace

// The bases face each other from x 0 and x 16, yet the shops keep the same order from top to
// bottom. The entries lie two cells behind the wall column: 0 - 2 = -2 and 16 + 2 = 18.
TEST_F(BaseTest, BasesStandOnTheirWallCellWithShopsTowardThePlayersAndEntriesTowardThePipes) {
    TwoTeams();
    Infrastructure& left = MakeBase(1, 0, {0, 5}, Direction::Right);
    Infrastructure& right = MakeBase(2, 1, {16, 5}, Direction::Left);
    bases().IntialiseAllBases();
    RunFrames(1);  // the walls initialise themselves

    const ThingGrid& solids = refs()._SolidsGrid;
    for (int x : {0, 16}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ShopWareAt(solids, {x, 6}), Things::Pgen);
        EXPECT_EQ(ShopWareAt(solids, {x, 5}), Things::Wall);
        EXPECT_EQ(ShopWareAt(solids, {x, 4}), Things::Zaptor);
    }
    for (Coord entry : {Coord{-2, 4}, Coord{-2, 6}, Coord{18, 4}, Coord{18, 6}}) {
        const Block* block = solids.GetThingHere(entry);
        ASSERT_NE(block, nullptr) << entry.ToString();
        EXPECT_EQ(block->WhatAmI, Things::BankEnergyConnection);
    }
    EXPECT_EQ(solids.GetThingHere({-1, 5})->TeamNum, 1);  // a wall of the left base
    EXPECT_EQ(solids.GetThingHere({17, 5})->PlayerNum, 2);
    EXPECT_EQ(left.Shops[0]->TeamNum, 1);
    EXPECT_EQ(right.Shops[0]->PlayerNum, 2);
    EXPECT_EQ(right.getShop(Things::Zaptor)->Position, Coord(16, 4));
    EXPECT_EQ(right.getShop(Things::SuperWall), nullptr);
    EXPECT_EQ(left.Palette, TestPalette(0));
}

// The start of 40 stands until AlterEnergyAmount caps 40 + 1 to the capacity of 35.
// AlterEnergyAmountFactually then takes the full 50, 35 - 50 = -15, and the room left is 35 -
// (-15) = 50.
TEST_F(BaseTest, InitKeepsACopyTakesTheStartingEnergyAndRegisters) {
    TwoTeams();
    Infrastructure& base = MakeBase(1, 4, {0, 5}, Direction::Right, 40);
    EXPECT_EQ(base.Data.O, 4);
    EXPECT_EQ(base.EnergyReserve, 40);  // not capped at the start
    EXPECT_EQ(bases().Bases.at(4).get(), &base);
    base.AlterEnergyAmount(1, {});
    EXPECT_EQ(base.EnergyReserve, 35);
    base.AlterEnergyAmountFactually(-50);
    EXPECT_EQ(base.EnergyReserve, -15);  // no lower bound
    EXPECT_EQ(base.GetCapacityLeft(), 50);

    // The same id 4 replaces the earlier entry, so the registry no longer leads to the first base.
    Infrastructure& replacement = MakeBase(1, 4, {0, 5}, Direction::Right);
    EXPECT_EQ(bases().Bases.size(), 1u);
    EXPECT_EQ(bases().Bases.at(4).get(), &replacement);
}

// Team 3 has no players, so the base moves to team 1000, whose palette is 11.
TEST_F(BaseTest, ABaseOfAMapTeamWithoutPlayersIsNeutralAndItsDeathKillsNobody) {
    TwoTeams();
    Infrastructure& base = Ready(3, 2, {8, 12}, Direction::Down);
    EXPECT_EQ(base.Data.T, 1000);
    EXPECT_EQ(base.Palette, TestPalette(11));
    base.TakeDamage(40);
    EXPECT_TRUE(base.Dead);
    EXPECT_EQ(p1->deaths + p2->deaths, 0);
}

// The fill runs on frame time, but a spend does not: taking 4 from 6 shows 2 balls without a
// further frame.
TEST_F(BaseTest, TheBankFillsBallByBall) {
    TwoTeams();
    Infrastructure& base = Ready(1, 0, {0, 5}, Direction::Right, 6);
    const Receptacles& display = *base._Bank->_Receptacles;
    EXPECT_EQ(display.HolesInUse(), 35);
    EXPECT_EQ(display.currentballs, 1);  // the first ball arrives at once
    RunFrames(2);                        // 0.033 s
    EXPECT_EQ(display.currentballs, 2);
    RunFrames(20);
    EXPECT_EQ(display.currentballs, 6);
    EXPECT_EQ(display.DrawnBalls(), 6);
    base.AlterEnergyAmount(-4, {});
    EXPECT_EQ(display.currentballs, 2);
    EXPECT_EQ(display.DrawnBalls(), 2);
}

// The gain makes 6 + 1 = 7, and the 30 further frames would expose a fill that ran on toward its
// old target or past 7.
TEST_F(BaseTest, AChangeDuringTheFillShowsTheNewAmountAndEndsTheFill) {
    TwoTeams();
    Infrastructure& base = Ready(1, 0, {0, 5}, Direction::Right, 6);
    RunFrames(2);
    base.AlterEnergyAmount(1, {});
    RunFrames(30);
    EXPECT_EQ(base._Bank->_Receptacles->currentballs, 7);
}

TEST_F(BaseTest, TheBankLaysItsRowsUpTheMiddleOfTheBase) {
    TwoTeams();
    const Receptacles& display = *Ready(1, 0, {0, 5}, Direction::Right)._Bank->_Receptacles;
    const std::vector<HoleFade*> holes = receptacletest::HolesInUse(display);
    const engine::Vector3 first = holes.front()->transform().position();
    const engine::Vector3 last = holes.back()->transform().position();
    EXPECT_NEAR(first.x, -1.38f, 1e-4f);  // the base's wall is at x 0: its middle column is x -1
    EXPECT_NEAR(first.y, 5 - 1.26f, 1e-4f);
    EXPECT_NEAR(last.x, -0.62f, 1e-4f);  // five to a row, bottom row first
    EXPECT_NEAR(last.y, 5 + 1.26f, 1e-4f);
    EXPECT_NEAR(holes[1]->transform().position().x - first.x, 0.19f, 1e-4f);
    EXPECT_NEAR(holes[5]->transform().position().y - first.y, 0.42f, 1e-4f);
}

// The hits on three different parts add up in the base: 32 - 20 = 12, 12 - 11.5 = 0.5, 0.5 - 0.5 =
// 0.
TEST_F(BaseTest, HitPointsArePooledAndThe32ndPointKills) {
    TwoTeams();
    Infrastructure& base = Ready(2, 1, {16, 5}, Direction::Left);
    RunFrames(1);
    Block& wallpart = *refs()._SolidsGrid.GetThingHere({17, 5});
    wallpart.Damage(20);
    EXPECT_EQ(wallpart.HitPoints, 10);  // the part keeps its own points
    EXPECT_FLOAT_EQ(base.GetHPRatio(), 12.0f / 32);
    base.Shops[1]->Damage(11.5f);
    EXPECT_FALSE(base.Dead);
    base.EnergyConnectionBlocks[0]->Damage(0.5f);
    EXPECT_TRUE(base.Dead);
    EXPECT_EQ(p2->deaths, 1);
    EXPECT_EQ(p1->deaths, 0);
}

TEST_F(BaseTest, ADyingBaseBlowsUpItsShopsAndLeavesTheGrids) {
    TwoTeams();
    Infrastructure& base = Ready(1, 0, {0, 5}, Direction::Right);
    RunFrames(1);
    base.Die();
    // The second call must change nothing: a repeat would send the explosions again and push the
    // count below past 3.
    base.Die();
    EXPECT_TRUE(base._Bank->dead);
    EXPECT_EQ(base._Bank->_Receptacles->currentballs, 0);  // the holes burst
    EXPECT_FALSE(base.BaseArt->gameObject()->activeSelf());
    RunFrames(1);
    for (int y : {3, 4, 5, 6, 7}) EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({0, y})) << y;
    EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({-2, 4}));
    EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({-1, 5}));
    EXPECT_TRUE(base.EnergyConnectionBlocks[0]->enabled());  // out of the grids, still enabled
    EXPECT_FALSE(base.InvincoWalls[0]->enabled());
    EXPECT_EQ(online->sent.size(), 3u);  // each shop's explosion is told to the peers
}

TEST_F(BaseTest, AProperTutorialMultipliesDamage) {
    TwoTeams();
    match->properTutorial = true;
    Infrastructure& base = Ready(1, 0, {0, 5}, Direction::Right);
    // 12.8 alone is far from 32, so the death shows a factor of at least 32 / 12.8 = 2.5.
    base.TakeDamage(12.8f);
    EXPECT_TRUE(base.Dead);
}

// Dead becomes true while the rest of dying is held back, so Dead alone does not mean that the
// base has left the grid.
TEST_F(BaseTest, InTheTutorialMatchADestroyedBaseStaysStanding) {
    TwoTeams();
    match->tutorialMatch = true;
    Infrastructure& base = Ready(1, 0, {0, 5}, Direction::Right);
    base.TakeDamage(32);
    EXPECT_TRUE(base.Dead);
    EXPECT_FALSE(base._Bank->dead);
    RunFrames(1);
    EXPECT_TRUE(refs()._SolidsGrid.IsSomethingHere({0, 5}));
    EXPECT_EQ(p1->deaths, 0);
}

// A remote team's base outlives the loss of its whole pool until one of its blocks is reported
// exploded, and that single report kills all of it. The local team's base dies at once.
TEST_F(BaseTest, OnlineARemoteTeamsBaseWaitsForItsPeer) {
    TwoTeams();
    p2->remote = true;
    match->onlineRemote = true;
    Infrastructure& mine = Ready(1, 0, {0, 5}, Direction::Right);
    Infrastructure& theirs = Ready(2, 1, {16, 5}, Direction::Left);
    theirs.TakeDamage(40);
    EXPECT_FALSE(theirs.Dead);
    theirs.Shops[0]->ActualSplode();  // the owner reported one of its blocks exploded
    EXPECT_TRUE(theirs.Dead);
    mine.TakeDamage(40);
    EXPECT_TRUE(mine.Dead);
}

// GetABaseOfThisTeam may return a dead base, so a caller that needs a living one has to look at
// Dead.
TEST_F(BaseTest, ATeamWithTwoBasesDiesWithTheSecond) {
    TwoTeams();
    Infrastructure& first = MakeBase(1, 0, {0, 5}, Direction::Right);
    Infrastructure& second = MakeBase(1, 2, {0, 12}, Direction::Right);
    bases().IntialiseAllBases();
    EXPECT_EQ(bases().GetABaseOfThisTeam(1), &first);
    first.Die();
    EXPECT_EQ(p1->deaths, 0);
    EXPECT_EQ(bases().GetABaseOfThisTeam(1), &first);  // dead bases are still found
    second.Die();
    EXPECT_EQ(p1->deaths, 1);
}

// Unturned, a base faces right. Mirroring turns (1, 0) into (-1, 0), and the turn by 90 degrees
// brings that to (0, -1), which is down.
TEST_F(BaseTest, FacingsTurnAndMirrorTheBase) {
    TwoTeams();
    Infrastructure& down = Ready(1, 0, {5, 12}, Direction::Down);
    EXPECT_EQ(down.transform().localScale(), engine::Vector3(-1, 1, 1));
    EXPECT_EQ(down.transform().localEulerAngles(), engine::Vector3(0, 0, 90));
    EXPECT_EQ(down.transform().position(), engine::Vector3(5, 12, 0));
}

TEST_F(BaseTest, TheBasesCornersGoToTheCamera) {
    // The camera is made before the base, so that it is there to receive the corners. The first
    // one lies at 16 + 2.5 = 18.5 and 5 - 1.5 = 3.5.
    auto* camera = world.CreateGameObject("camera")->AddComponent<CameraFraming>();
    TwoTeams();
    Ready(2, 1, {16, 5}, Direction::Left);
    ASSERT_EQ(camera->Xvalues.size(), 4u);
    EXPECT_EQ(camera->Xvalues[0], 18.5f);  // mirrored for a left-facing base
    EXPECT_EQ(camera->Yvalues[0], 3.5f);
}
