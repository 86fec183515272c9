/*
 * Checks where a turret's beam runs, what it targets and what it damages. A test sets up walls,
 * characters and turrets, charges the turrets so that they fire, and then compares three results:
 * the cells the grid lists for the beam, the turret's target with the drawn end point, and hit
 * points after some time has run. Changes to the solids grid make beams be walked again, so
 * targets can change while a turret is firing. The cells and the end point may disagree, because a
 * character cuts the drawn beam but not the walked one.
 */
#include <gtest/gtest.h>

#include "ZaptorFixture.h"

using namespace zaptortest;

namespace {

class ZaptorBeamTest : public ZaptorTest {
protected:
    // Two opposing players, one on each team, give the turrets and walls below their owners.
    ZaptorBeamTest() { MakePlayer(1, 1), MakePlayer(2, 2, LeftRight::Right); }

    // Team 1's turret on the row facing right, and team 2's facing left.
    Block& Ours(int x, int y = 5) { return PlaceTurret({x, y}, 1, 1, Direction::Right); }
    Block& Theirs(int x, int y = 5) { return PlaceTurret({x, y}, 2, 2, Direction::Left); }
    // Null means that the beam has nothing to hit, which is the case both at the map's edge and in
    // a drawn duel.
    Block* Target(Block& turret) { return Turret(turret).targetblock.get(); }
};

}  // namespace

TEST_F(ZaptorBeamTest, ABeamOverFreeCellsRunsToTheMapsEdge) {
    EXPECT_TRUE(BeamsAt({4, 5}).empty());  // nothing fires yet
    Block& turret = Ours(3);
    Zaptor& z = Turret(turret);
    Charge(turret);
    EXPECT_TRUE(z.zapting);
    EXPECT_EQ(Target(turret), nullptr);
    EXPECT_FALSE(z.PointBlank);
    // Cell centres lie on whole numbers and the last column is 15, so the beam ends at that cell's
    // far side, 15.5.
    EXPECT_EQ(z.beamEndPos, engine::Vector3(15.5f, 5, 0));
    for (int x = 4; x <= 15; ++x) EXPECT_EQ(BeamsAt({x, 5}), std::vector<Zaptor*>{&z}) << x;
    EXPECT_TRUE(BeamsAt({16, 5}).empty());
    EXPECT_TRUE(BeamsAt({3, 5}).empty());
    // The second argument is the asking team: team 2 sees this beam as an enemy's, while team 1,
    // which fires it, gets null.
    EXPECT_EQ(lines->GetEnemyBeamHere({9, 5}, 2), &z);
    EXPECT_EQ(lines->GetEnemyBeamHere({9, 5}, 1), nullptr);
    EXPECT_EQ(lines->GetBeamlane(5), ZaptorGrid::List<Zaptor>{&z});
    EXPECT_EQ(lines->GetZaptorBlocklane(5), ZaptorGrid::List<Block>{&turret});
    EXPECT_EQ(lines->GetTeamsZaptors(1), ZaptorGrid::List<Block>{&turret});

    // Stopping must take the beam out of both the cells and the lane, or later queries would still
    // find it.
    z.StopZapting(false);
    EXPECT_FALSE(lines->IsAnyBeamHere({9, 5}));
    EXPECT_TRUE(lines->GetBeamlane(5).empty());
    EXPECT_TRUE(lines->GetBeamlane(42).empty());  // rows off the map have no lanes
}

TEST_F(ZaptorBeamTest, ABeamStopsAtTheFirstBlockAndWearsItDown) {
    Block& wall = PlaceWall({8, 5}, 2, 2);
    Block& turret = Ours(3);
    Charge(turret);
    EXPECT_EQ(Target(turret), &wall);
    // The end is the near face of the wall, half a cell before its centre at 8. The wall's own
    // cell is not listed as crossed.
    EXPECT_EQ(Turret(turret).beamEndPos, engine::Vector3(7.5f, 5, 0));
    EXPECT_FALSE(BeamsAt({7, 5}).empty());
    EXPECT_TRUE(BeamsAt({8, 5}).empty());
    RunSeconds(1);
    // The tolerance is a little more than one frame's damage, 1/60 or about 0.017, so a step more
    // or less does not matter.
    EXPECT_NEAR(wall.HitPoints, 9, 0.02f);  // a lone turret deals 1 per second
    EXPECT_TRUE(Turret(turret).damaging);
}

TEST_F(ZaptorBeamTest, TheFirstCellTakenOrOffTheMapIsPointBlank) {
    Block& wall = PlaceWall({5, 5}, 2, 2);
    Block& blocked = Ours(4);
    // The next cell would be 16, off the map. The beam is point blank like the blocked one, but
    // has no target.
    Block& atEdge = Ours(15, 2);
    Charge(blocked), Charge(atEdge);
    EXPECT_TRUE(Turret(blocked).PointBlank);
    EXPECT_EQ(Target(blocked), &wall);
    EXPECT_TRUE(BeamsAt({5, 5}).empty());
    EXPECT_TRUE(Turret(atEdge).PointBlank);
    EXPECT_EQ(Target(atEdge), nullptr);
    EXPECT_EQ(Turret(atEdge).beamEndPos, engine::Vector3(15.5f, 2, 0));
}

TEST_F(ZaptorBeamTest, CharactersAreHitButDoNotStopTheBeam) {
    Block& wall = PlaceWall({9, 5}, 2, 2);
    Block& body = PlaceBody({6, 4}, 2, 2);
    Block& turret = Ours(3);
    Charge(turret);
    EXPECT_EQ(Target(turret), &wall);

    // Each step is a change of the solids grid: the beam is walked again.
    refs()._SolidsGrid.MoveFromHereToThere({6, 4}, {6, 5}, body);
    body.Position = {6, 5};
    EXPECT_EQ(Target(turret), &body);
    // The target and the drawn end move to the body's near face at 5.5, while the cells up to the
    // wall at 9 stay crossed.
    EXPECT_EQ(Turret(turret).beamEndPos, engine::Vector3(5.5f, 5, 0));
    for (int x = 4; x <= 8; ++x) EXPECT_FALSE(BeamsAt({x, 5}).empty()) << x;
    EXPECT_TRUE(BeamsAt({9, 5}).empty());

    refs()._SolidsGrid.MoveFromHereToThere({6, 5}, {6, 6}, body);
    body.Position = {6, 6};
    // With the body out of the row, the wall behind it is the target again without a new charge.
    EXPECT_EQ(Target(turret), &wall);
}

TEST_F(ZaptorBeamTest, EqualBeamsMeetingHeadOnCancelOutHalfWay) {
    Block& ours = Ours(3);
    Block& theirs = Theirs(9);
    Charge(ours), Charge(theirs);
    lines->Changed();
    for (Block* turret : {&ours, &theirs}) {
        EXPECT_EQ(Target(*turret), nullptr);
        // Half way between the muzzle blocks at 3 and 9 is 6. Neither beam has a target, so
        // neither turret loses any of its 5 hit points below.
        EXPECT_EQ(Turret(*turret).beamEndPos, engine::Vector3(6, 5, 0));
    }
    // The turret that started first walks; the other is settled by its duel.
    EXPECT_EQ(BeamsAt({5, 5}), std::vector<Zaptor*>{&Turret(ours)});
    EXPECT_EQ(lines->GetEnemyBeamHere({5, 5}, 2), &Turret(ours));
    EXPECT_TRUE(Turret(ours).ShootingOtherActivezaptor);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ours.HitPoints, 5);
    EXPECT_FLOAT_EQ(theirs.HitPoints, 5);
}

TEST_F(ZaptorBeamTest, TheStrongerBeamWinsADuelAndHitsTheWeakerTurret) {
    options().MaxZaptorSize = 2;
    // Placed first so that the block at 3 becomes the muzzle of a line of two, which beats the
    // lone turret's strength.
    Ours(2);
    Block& line = Ours(3);
    Block& lone = Theirs(9);
    Charge(line), Charge(lone);
    EXPECT_EQ(Target(line), &lone);
    EXPECT_EQ(Target(lone), nullptr);
    EXPECT_EQ(Turret(lone).beamEndPos, engine::Vector3(8.5f, 5, 0));  // cut at its own muzzle
    RunSeconds(1);
    EXPECT_NEAR(lone.HitPoints, 3, 0.05f);  // 2 per second
    EXPECT_FLOAT_EQ(line.HitPoints, 5);
}

TEST_F(ZaptorBeamTest, ATurretThatIsNotFiringBackIsHitLikeAnyBlock) {
    Block& idle = Theirs(9);
    // Fires, but up its own column, so it has no beam to set against the one coming along row 3.
    // Facing matters as much as firing for a duel.
    Block& sideways = PlaceTurret({9, 3}, 2, 2, Direction::Up);
    Charge(sideways);
    Block& first = Ours(3);
    Block& second = Ours(3, 3);
    Charge(first), Charge(second);
    EXPECT_EQ(Target(first), &idle);
    EXPECT_EQ(Target(second), &sideways);
    EXPECT_FALSE(Turret(second).ShootingOtherActivezaptor);
    RunSeconds(1);
    EXPECT_LT(idle.HitPoints, 5);
    EXPECT_LT(sideways.HitPoints, 5);
}

TEST_F(ZaptorBeamTest, OwnTeamAndArmouredTargetsStopTheBeamUnhurt) {
    MakePlayer(3, 1);
    struct Case {
        const char* what;
        int team, owner;
        DamageType armour;
        bool hurt;
    };
    // A lone turret has strength OneNormal, so TwoSuper armour holds it off. The wall is the
    // target in each case; team and armour decide only whether it is hurt.
    const Case cases[] = {
        {"own wall", 1, 1, DamageType::OneNormal, false},
        {"team mate's wall", 1, 3, DamageType::OneNormal, false},
        {"armoured enemy wall", 2, 2, DamageType::TwoSuper, false},
        {"enemy wall", 2, 2, DamageType::OneNormal, true},
        {"universal wall", 1001, 1001, DamageType::OneNormal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block& wall = PlaceWall({8, 5}, c.team, c.owner, c.armour);
        Block& turret = Ours(3);
        Charge(turret);
        EXPECT_EQ(Target(turret), &wall);
        RunSeconds(0.5f);
        // Walls start at 10 hit points, and half a second at 1 per second would take about 0.5.
        EXPECT_EQ(wall.HitPoints < 10, c.hurt);
        EXPECT_EQ(Turret(turret).damaging, c.hurt);
        engine::Destroy(wall.gameObject());
        engine::Destroy(turret.gameObject());
        // The next case builds on the same cells, so a frame is run for the destroyed blocks to go
        // first.
        RunFrames(1);
    }
}

TEST_F(ZaptorBeamTest, TheBeamPassesACharacterOfItsOwnTeamUnhurt) {
    Block& mate = PlaceBody({6, 5}, 1, 1);
    Block& turret = Ours(3);
    Charge(turret);
    // A team mate's character still becomes the target; it is the damage that is withheld.
    // Otherwise half a second would cost it half of its single hit point.
    EXPECT_EQ(Target(turret), &mate);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(mate.HitPoints, 1);
}

TEST_F(ZaptorBeamTest, ABlockExplodedThisFrameIsNoLongerATarget) {
    RunFrames(1);  // a frame's time for the first damage steps
    Block& wall = PlaceWall({8, 5}, 2, 2);
    // Less than one frame's damage of about 0.017, so the first step is enough to explode the
    // wall.
    wall.HitPoints = 0.001f;
    Block& left = Ours(3);
    Block& below = PlaceTurret({8, 3}, 1, 1, Direction::Up);
    // Forgets what placing sent, so that the count below covers only the explosion.
    online->sent.clear();
    Charge(left), Charge(below);  // both damage it at once; the second finds it exploded
    EXPECT_TRUE(wall.dead);
    // One message for two beams: the second turret must not explode the wall again. The wall is
    // read here, before the next frame, while it still exists.
    EXPECT_EQ(Sent<BlockSplodeMessage>(), 1);
    EXPECT_FALSE(Turret(below).damaging);
    RunFrames(1);
    EXPECT_EQ(Target(left), nullptr);  // it left the grid: the beams were walked again
    EXPECT_EQ(Target(below), nullptr);
}
