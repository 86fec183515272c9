#include "AIFixture.h"
#include "ai/AITasksComposite.h"
#include "ai/AIToolConnecter.h"
#include "ai/AIToolIsBaseUnderAttack.h"
#include "ai/AIToolZaptorSiteChooser.h"
#include "ai/PgenSiteChooser.h"
#include "ai/Scanner.h"
#include "arena/zaptor/Zaptor.h"

namespace aitest {
namespace {

class ToolsTest : public AITest {
protected:
    void SetUp() override { Begin({{1, AIPersonas::Normal}, {2, AIPersonas::Normal}}, true); }
};

TEST_F(ToolsTest, ScanColumnsRunFromASideTrimmedAtBothEnds) {
    // The built-in arena's playable columns are 1 to 15.
    EXPECT_EQ(Scanner::GetScanXPositions(LeftRight::Right, 1), Scanner::CreateIntArray(14, 2));
    EXPECT_EQ(Scanner::GetScanXPositions(LeftRight::Left, 3), Scanner::CreateIntArray(4, 12));
    EXPECT_EQ(Scanner::CreateIntArray(3, 3), std::vector<int>{3});
    EXPECT_TRUE(Scanner::GetScanXPositions(LeftRight::Left, 8).empty());
}

TEST_F(ToolsTest, LanesCountTurretBlocksOrOnlyFiringOnes) {
    Put(Things::Zaptor, {5, 3}, 1);
    Put(Things::Zaptor, {11, 3}, 2);
    EXPECT_EQ(Scanner::scanForZaptorsInThisLane(3, 2, false), ZaptorSituation::both);
    EXPECT_EQ(Scanner::scanForZaptorsInThisLane(3, 2, true), ZaptorSituation::None);
    EXPECT_EQ(Scanner::scanForZaptorsInThisLane(4, 2, false), ZaptorSituation::None);
    EXPECT_EQ(Scanner::scanForZaptorsInThisLane(40, 2, false), ZaptorSituation::None);
}

TEST_F(ToolsTest, TheFirstReactorSiteIsTheOuterFuelNodeOfTheTopRow) {
    EXPECT_EQ(AIToolPgenSiteChooser::IdentifyBestPgenSite(Bot(2)), Coord(13, 8));
    EXPECT_EQ(AIToolPgenSiteChooser::IdentifyBestPgenSite(Bot(1)), Coord(3, 8));
}

TEST_F(ToolsTest, EnemyTurretsInTheOuterRowsMoveTheReactorToTheMiddle) {
    Put(Things::Zaptor, {5, 8}, 1);
    Put(Things::Zaptor, {5, 2}, 1);
    // 10 - 9 in the outer rows loses to 7 at (10, 5).
    EXPECT_EQ(AIToolPgenSiteChooser::IdentifyBestPgenSite(Bot(2)), Coord(10, 5));
}

TEST_F(ToolsTest, TheLaneWithAnEnemyReactorIsAttackedBeforeTheShopRows) {
    AIToolZaptorSiteChooser shops;
    shops.controller = &Bot(2);
    shops.FindBestLaneToAttack();
    EXPECT_EQ(shops.lanetoattack, 4);  // the lowest of the three shop rows
    Put(Things::Pgen, {4, 7}, 1);
    AIToolZaptorSiteChooser reactor;
    reactor.controller = &Bot(2);
    reactor.FindBestLaneToAttack();
    EXPECT_EQ(reactor.lanetoattack, 7);
}

TEST_F(ToolsTest, ATurretGoesBesideAConnectedOwnBlockOfTheLane) {
    Put(Things::Pgen, {4, 7}, 1);
    EXPECT_EQ(AIToolZaptorSiteChooser().FindBestZaptorSite(Bot(2)), Coord(0, 0));  // nothing to fire from
    BaseOf(2).EnergyReserve = 15;
    ASSERT_EQ(RunTask<AITaskBuildAndConnectPgen>(2, 60, Coord{10, 8}), true);
    // Scanning from the enemy's side, the first column with a connected own block above row 7.
    const Coord site = AIToolZaptorSiteChooser().FindBestZaptorSite(Bot(2));
    EXPECT_EQ(site, Coord(10, 7));
}

// The best lane's site cannot be used (the player cannot walk up to it, or it failed lately): the
// chooser goes on to the next lane rather than giving up on attacking altogether.
TEST_F(ToolsTest, AnUnusableSiteSendsTheTurretToTheNextBestLane) {
    Put(Things::Pgen, {4, 7}, 1);
    BaseOf(2).EnergyReserve = 15;
    ASSERT_EQ(RunTask<AITaskBuildAndConnectPgen>(2, 60, Coord{10, 8}), true);
    const auto notRow7 = [](Coord square) { return square.y != 7; };
    const Coord site = AIToolZaptorSiteChooser().FindBestZaptorSite(Bot(2), notRow7);
    EXPECT_NE(site, Coord(0, 0));
    EXPECT_NE(site.y, 7);
    EXPECT_EQ(AIToolZaptorSiteChooser().FindBestZaptorSite(Bot(2), [](Coord) { return false; }), Coord(0, 0));
}

// An own turret on the outward side of the first column with an answer leaves the enemy reactor's
// lane without a column: on its own the chooser answers no site, yet asked for a usable square it
// goes on to the next lane.
TEST_F(ToolsTest, ALaneWithoutAColumnIsPassedOverWhenAUsableSquareIsAsked) {
    Put(Things::Pgen, {4, 7}, 1);
    Put(Things::Zaptor, {11, 7}, 2);
    EXPECT_EQ(AIToolZaptorSiteChooser().FindBestZaptorSite(Bot(2)), Coord(0, 0));
    const Coord site = AIToolZaptorSiteChooser().FindBestZaptorSite(Bot(2), [](Coord) { return true; });
    EXPECT_NE(site, Coord(0, 0));
    EXPECT_NE(site.y, 7);
}

TEST_F(ToolsTest, ATurretAimedAtAnEnemyTurretIsLengthenedBeforeOneAimedAtAWall) {
    Put(Things::Zaptor, {11, 7}, 2);
    Put(Things::Wall, {5, 7}, 1);
    Put(Things::Zaptor, {11, 3}, 2);
    Put(Things::Zaptor, {5, 3}, 1);
    Put(Things::Zaptor, {11, 9}, 2);
    Put(Things::Pgen, {10, 9}, 2);  // aimed at its own reactor: never lengthened
    EXPECT_EQ(AIToolZaptorSiteChooser().FindBestSuperZaptorSite(Bot(2)), Coord(10, 3));
    EXPECT_EQ(AIToolZaptorSiteChooser::GetZaptorTargetThing({11, 9}, {-1, 0}, 2), Things::Nothing);
}

TEST_F(ToolsTest, TargetRatingsOfTheThreeTactics) {
    const Things kinds[] = {Things::Wall, Things::Pgen, Things::Zaptor, Things::Shop, Things::WeakWall, Things::Nothing};
    const int super[] = {7, 8, 10, 9, 0, 0}, cheese[] = {8, 10, 7, 9, 0, 0}, superCheese[] = {8, 9, 7, 10, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(AIToolZaptorSiteChooser::GetSuperTargetRating(kinds[i]), super[i]);
        EXPECT_EQ(AIToolZaptorSiteChooser::GetCheezTargetRating(kinds[i]), cheese[i]);
        EXPECT_EQ(AIToolZaptorSiteChooser::GetSuperCheezTargetRating(kinds[i]), superCheese[i]);
    }
}

TEST_F(ToolsTest, CheeseSitesAimAlongTheirRowAtTheBase) {
    // (6, 5) first: its turret square (5, 5) sees the left base's middle shop.
    const CoordRect site = AIToolZaptorSiteChooser().FindBestCheezSite(Bot(2));
    EXPECT_EQ(site.Position, Coord(6, 5));
    EXPECT_EQ(site.Size, Coord(5, 5));
    // The wider search stops at the first candidate aimed at a shop (rating 10).
    const CoordRect wide = AIToolZaptorSiteChooser().FindBestSuperCheezSite(Bot(2));
    EXPECT_EQ(wide.Position, Coord(6, 5));
    EXPECT_EQ(wide.Size, Coord(5, 5));
}

TEST_F(ToolsTest, AConnectionFillsOnlyTheSquaresBetweenTheBlockAndTheGrid) {
    Put(Things::Pgen, {13, 2}, 2);
    AIToolConnecter connecter;
    EXPECT_EQ(connecter.GetShortestConnectionPathToThis(Bot(2), {13, 2}), std::vector<Coord>{Coord(13, 1)});
    Put(Things::Wall, {13, 1}, 2);
    EXPECT_TRUE(AIToolConnecter::IsThisBlockConnected({13, 2}, Bot(2)));
    EXPECT_FALSE(AIToolConnecter::IsThisBlockConnected({13, 2}, Bot(1)));
}

TEST_F(ToolsTest, DefenceSquaresStandInFrontOfTheBaseInTheAttackersRow) {
    Block& enemy = Put(Things::Zaptor, {4, 5}, 1);
    const auto& role = *dynamic_cast<Zaptor*>(enemy.Energon.get());
    EXPECT_EQ(AIToolIsBaseUnderAttack::DetermineDefenseBlockPos(role, Bot(2), 1), Coord(14, 5));
    EXPECT_EQ(AIToolIsBaseUnderAttack::DetermineDefenseBlockPos(role, Bot(2), 2), Coord(13, 5));
    EXPECT_FALSE(AIToolIsBaseUnderAttack::GetEnemyZaptorFiringOnMyBase(Bot(2)));
}

}  // namespace
}  // namespace aitest
