// Where the computer player's plans may go: never where it cannot walk up to, never on its own
// shop squares, not again at once where a plan just failed; weak walls shot open to closed-in fuel
// nodes, and turrets that hurt nothing picked up.

#include "AIFixture.h"
#include "ai/AITaskPlayGame.h"
#include "ai/AIToolWayOpener.h"
#include "ai/PgenSiteChooser.h"
#include "ai/ReachableSquares.h"
#include "ai/SetAsidePlans.h"
#include "arena/zaptor/Zaptor.h"
#include "engine/Random.h"

namespace aitest {
namespace {

class PlanSitesTest : public AITest {
protected:
    AITaskPlayGame& Fresh() {
        auto strategist = std::make_unique<AITaskPlayGame>(Bot(2), nullptr);
        AITaskPlayGame& made = *strategist;
        Bot(2).SetRoot(std::move(strategist));
        return made;
    }
    std::string PlanOf(const AITaskPlayGame& strategist) {
        return strategist.CurrentTask ? strategist.CurrentTask->Describe() : "nothing";
    }
    // The right-hand player's turrets have hurt nothing for long enough: the strategist's decision.
    std::string DecisionOnceIdle() {
        const float now = engine::Time::time();
        Bot(2).IdleZaptors.Update(2, now - IdleZaptorWatch::Seconds - 1);
        Bot(2).IdleZaptors.Update(2, now);
        AITaskPlayGame& strategist = Fresh();
        strategist.DecideOnStrategy();
        return strategist.Strategy + ": " + PlanOf(strategist);
    }
};

TEST_F(PlanSitesTest, TheShopSquaresAndTheSquaresInFrontOfThemAreNeverSites) {
    Begin({{1, AIPersonas::Default}, {2, AIPersonas::Default}}, true);
    const struct {
        int player;
        Coord square;
        bool never;
    } cases[] = {{2, {15, 4}, true}, {2, {15, 6}, true}, {2, {14, 5}, true}, {2, {13, 5}, false}, {2, {15, 7}, false},
                 {1, {1, 5}, true},  {1, {2, 4}, true},  {1, {2, 6}, true},  {1, {3, 5}, false}, {1, {15, 5}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Bot(c.player).NeverBuildHere(c.square), c.never) << c.player << " " << c.square.ToString();
}

// A generated map with fuel nodes on both sides' middle shop squares: the first reactor never
// goes there, whichever side.
TEST_F(PlanSitesTest, AFuelNodeOnAShopSquareIsNeverAReactorSite) {
    engine::Random::InitState(3);
    Begin({{1, AIPersonas::Default}, {2, AIPersonas::Default}}, true, DefaultMapType::Procedural);
    ASSERT_TRUE(Refs::Ref->_PowerNodes.IsSomethingHere({15, 5})) << "the generated map has changed";
    ASSERT_TRUE(Refs::Ref->_PowerNodes.IsSomethingHere({1, 5}));
    for (int player : {1, 2}) {
        const Coord site = AIToolPgenSiteChooser::IdentifyBestPgenSite(Bot(player));
        EXPECT_NE(site, Coord(0, 0));
        EXPECT_FALSE(Bot(player).NeverBuildHere(site)) << site.ToString();
    }
}

// The built-in map whose inner fuel nodes are closed in by weak walls: only (13, 9) is open to
// the right-hand player.
class ClosedInFuelNodesTest : public PlanSitesTest {
protected:
    void SetUp() override { Begin({{2, AIPersonas::Default}}, true, DefaultMapType::ArenaBomberman); }
};

TEST_F(ClosedInFuelNodesTest, AReactorSiteThatCannotBeReachedIsNeverChosen) {
    EXPECT_EQ(AIToolPgenSiteChooser::IdentifyBestPgenSite(Bot(2)), Coord(13, 9));
    Put(Things::Pgen, {13, 9}, 2);
    EXPECT_EQ(AIToolPgenSiteChooser::IdentifyBestPgenSite(Bot(2)), Coord(0, 0)) << "the rest are closed in";
}

TEST_F(ClosedInFuelNodesTest, WithEveryOpenNodeTakenATurretShootsTheWeakWallInFrontOfOne) {
    Put(Things::Pgen, {13, 9}, 2);
    const std::optional<Coord> site = AIToolWayOpener::FindTurretSite(Bot(2), ReachableSquares(Bot(2)));
    ASSERT_TRUE(site);
    const Block* wall = BlockAt(*site + Coord{-1, 0});
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->WhatAmI, Things::WeakWall);
    EXPECT_TRUE(Refs::Ref->_PowerNodes.IsSomethingHere(*site + Coord{-2, 0})) << "a closed-in fuel node behind it";

    BaseOf(2).EnergyReserve = 3;
    AITaskPlayGame& strategist = Fresh();
    strategist.DecideOnStrategy();
    EXPECT_EQ(strategist.Strategy, "OpenTheWayToPgen");
    EXPECT_EQ(PlanOf(strategist), "Build(Zaptor at " + site->ToString() + ")");
}

// On a map unlike the built-in arena the cheese squares are no fuel nodes: a reactor there would
// make nothing.
TEST_F(PlanSitesTest, ACheeseSiteMustBeAFuelNode) {
    Begin({{2, AIPersonas::CheezMaster}}, true, DefaultMapType::ArenaSuper);
    BaseOf(2).EnergyReserve = 30;
    EXPECT_FALSE(Fresh().Cheez());
}

TEST_F(PlanSitesTest, AFailedPlanIsSetAsideAndTheNextDecisionGoesElsewhere) {
    Begin({{2, AIPersonas::Default}}, true);
    AITaskPlayGame& first = Fresh();
    first.DecideOnStrategy();
    ASSERT_EQ(PlanOf(first), "BuildAndConnectPgen(13 8)");
    first.ImDone(false);
    auto* again = dynamic_cast<AITaskPlayGame*>(Bot(2).CurrentTask.get());
    ASSERT_TRUE(again);
    again->DecideOnStrategy();
    EXPECT_EQ(PlanOf(*again), "BuildAndConnectPgen(13 2)");
}

TEST(SetAsidePlansTest, APlanIsSetAsideOnlyAtItsSiteAndOnlyForAWhile) {
    SetAsidePlans plans;
    plans.SetAside("NormalZaptor", {9, 4}, 100);
    EXPECT_TRUE(plans.IsSetAside("NormalZaptor", {9, 4}, 100 + SetAsidePlans::Seconds - 1));
    EXPECT_FALSE(plans.IsSetAside("NormalZaptor", {9, 4}, 100 + SetAsidePlans::Seconds));
    EXPECT_FALSE(plans.IsSetAside("NormalZaptor", {9, 5}, 101));
    EXPECT_FALSE(plans.IsSetAside("Cheez", {9, 4}, 101));
    plans.SetAside("NormalZaptor", {9, 4}, 120);  // failing again sets it aside afresh
    EXPECT_TRUE(plans.IsSetAside("NormalZaptor", {9, 4}, 120 + SetAsidePlans::Seconds - 1));
}

// A turret that hurts nothing draws energy for nothing: firing into an empty row, charging between
// such shots, or locked in a duel with an equal beam that neither side wins.
TEST_F(PlanSitesTest, ATurretThatHurtsNothingForAWhileIsIdleEvenBetweenShotsAndInAStandingDuel) {
    Begin({{2, AIPersonas::Default}}, true);
    Zaptor& empty = *dynamic_cast<Zaptor*>(Put(Things::Zaptor, {10, 7}, 2).Energon.get());
    Zaptor& duelling = *dynamic_cast<Zaptor*>(Put(Things::Zaptor, {10, 3}, 2).Energon.get());
    Zaptor& hurting = *dynamic_cast<Zaptor*>(Put(Things::Zaptor, {10, 9}, 2).Energon.get());
    for (Zaptor* turret : {&empty, &duelling, &hurting}) turret->zapting = true;
    duelling.ShootingOtherActivezaptor = true;
    hurting.damaging = true;
    const float now = engine::Time::time(), since = now - IdleZaptorWatch::Seconds - 1;
    IdleZaptorWatch& watch = Bot(2).IdleZaptors;
    watch.Update(2, since);
    EXPECT_TRUE(watch.LongIdle(since + IdleZaptorWatch::Seconds - 1).empty()) << "not for long enough yet";
    empty.zapting = false;  // charging for its next shot: still idle
    watch.Update(2, since + 1);
    watch.Update(2, now);
    EXPECT_EQ(watch.LongIdle(now), (std::vector<Coord>{{10, 7}, {10, 3}}));
    hurting.zapting = false;  // out of energy: its last shot's answer no longer counts
    watch.Update(2, now);
    EXPECT_EQ(watch.LongIdle(now + IdleZaptorWatch::Seconds - 1).size(), 2u) << "the count starts now";
    EXPECT_EQ(watch.LongIdle(now + IdleZaptorWatch::Seconds).size(), 3u);
}

// The first idle turret is walled in: the strategist picks up the next one instead of giving up.
TEST_F(PlanSitesTest, AnIdleTurretThePlayerCannotReachIsPassedOverForTheNext) {
    Begin({{2, AIPersonas::Default}}, true);
    for (Coord turret : {Coord{10, 7}, Coord{10, 3}})
        dynamic_cast<Zaptor*>(Put(Things::Zaptor, turret, 2).Energon.get())->zapting = true;
    for (Coord wall : {Coord{9, 7}, Coord{11, 7}, Coord{10, 6}, Coord{10, 8}}) Put(Things::Wall, wall, 1000);
    EXPECT_EQ(DecisionOnceIdle(), "PickUpIdleZaptor: MoveAndPickup(10 3)");
    EXPECT_EQ(Bot(2).IdleZaptors.LongIdle(engine::Time::time()).size(), 2u) << "both were idle";
}

// A two-block line whose muzzle is walled in: the barrel behind it, which the player can walk up
// to, is picked up, which opens the way to the muzzle.
TEST_F(PlanSitesTest, AnIdleLineWhoseMuzzleCannotBeReachedIsTakenApartFromTheBack) {
    Begin({{2, AIPersonas::Default}}, true);
    Put(Things::Zaptor, {11, 7}, 2);
    Block& muzzle = Put(Things::Zaptor, {10, 7}, 2);
    ASSERT_EQ(dynamic_cast<Zaptor*>(muzzle.Energon.get())->_DamageType, DamageType::TwoSuper);
    for (Coord wall : {Coord{9, 7}, Coord{10, 6}, Coord{10, 8}}) Put(Things::Wall, wall, 1000);
    EXPECT_EQ(DecisionOnceIdle(), "PickUpIdleZaptor: MoveAndPickup(11 7)");
    EXPECT_EQ(Bot(2).IdleZaptors.LongIdle(engine::Time::time()), std::vector<Coord>{muzzle.Position});
}

// A character cannot step onto a block, its own included, though the path search lets a route
// cross its own blocks at a high cost: a square it has walled in with its own blocks is out of reach.
TEST_F(PlanSitesTest, ASquareWalledInByThePlayersOwnBlocksIsOutOfReach) {
    Begin({{2, AIPersonas::Default}}, true);
    for (Coord wall : {Coord{9, 7}, Coord{11, 7}, Coord{10, 6}, Coord{10, 8}}) Put(Things::Wall, wall, 2);
    const ReachableSquares reach(Bot(2));
    EXPECT_TRUE(reach.CanStandOn({12, 7}));
    EXPECT_FALSE(reach.CanStandOn({10, 7}));
    EXPECT_FALSE(reach.CanStandOn({9, 7})) << "a block's own square";
    EXPECT_TRUE(reach.CanWorkOn({9, 7})) << "the wall itself can be worked on from outside";
}

}  // namespace
}  // namespace aitest
