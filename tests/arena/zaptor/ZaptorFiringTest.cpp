/*
 * Checks when a turret charges, fires and stops, and who is told of it. Balls are handed to
 * turrets directly through BallArrived, so no energy grid is needed, and time is run to let shots
 * expire. Two logs are compared: the messages sent to peers, which depend on the owner, and the
 * match's own records, which note only real changes of state. Player 2 is remote, so its turrets
 * obey reported starts and stops instead of their own charge.
 */
#include <gtest/gtest.h>

#include "ZaptorFixture.h"
#include "arena/TeamsManager.h"
#include "core/References.h"
#include "engine/Renderer.h"

using namespace zaptortest;

namespace {

class ZaptorFiringTest : public ZaptorTest {
protected:
    ZaptorFiringTest() {
        MakePlayer(1, 1);
        MakePlayer(2, 2, LeftRight::Right).remote = true;
        // Without this the tests that compare onRecords and offRecords would have nothing to
        // compare.
        turretMatch->recording = true;
    }

    // Placed, with what placing sent and recorded forgotten.
    Block& Place(Coord cell, int team, int owner, Direction dir = Direction::Right) {
        Block& block = PlaceTurret(cell, team, owner, dir);
        online->sent.clear();
        return block;
    }
};

}  // namespace

TEST_F(ZaptorFiringTest, ALoneTurretFiresOnEveryBallAndEachBallStartsItsTimeAgain) {
    Zaptor& z = Turret(Place({3, 5}, 1, 1));
    z.BallArrived();
    EXPECT_TRUE(z.zapting);
    EXPECT_EQ(z.StoredEnergy, 0);
    EXPECT_FLOAT_EQ(z.timelefttoZapt, Zaptor::ZaptTime);
    RunSeconds(1.5f);
    z.BallArrived();
    EXPECT_FLOAT_EQ(z.timelefttoZapt, Zaptor::ZaptTime);
    // A shot lasts 2.4 seconds. Had the second ball not restarted the time, firing would have
    // ended 0.9 seconds after it; instead it goes on past 2.3 and is over by 2.5.
    RunSeconds(2.3f);
    EXPECT_TRUE(z.zapting);
    RunSeconds(0.2f);
    EXPECT_FALSE(z.zapting);
    EXPECT_FALSE(z.timing);
    EXPECT_FALSE(lines->IsAnyBeamHere({4, 5}));

    // Every start is reported, even while firing; only real changes are recorded.
    EXPECT_EQ(Sent<ZaptorOnMessage>(), 2);
    // The restart is not preceded by a stop, so only the final expiry sends an off message.
    EXPECT_EQ(Sent<ZaptorOffMessage>(), 1);
    EXPECT_EQ(turretMatch->onRecords, (std::vector<std::pair<int, Coord>>{{1, {3, 5}}}));
    EXPECT_EQ(turretMatch->offRecords, (std::vector<std::pair<int, Coord>>{{1, {3, 5}}}));
}

TEST_F(ZaptorFiringTest, ALineChargesToItsShotCostAndEveryRebuildEmptiesTheCharge) {
    options().MaxZaptorSize = 3;
    Zaptor& barrel = Turret(Place({2, 5}, 1, 1));
    Zaptor& muzzle = Turret(Place({3, 5}, 1, 1));
    barrel.BallArrived();  // a ball reaching a barrel is lost
    EXPECT_EQ(barrel.StoredEnergy, 0);
    // A line of two costs three balls, so two leave it one short: the charging effect shows, but
    // there is no shot.
    muzzle.BallArrived(), muzzle.BallArrived();
    EXPECT_EQ(muzzle.StoredEnergy, 2);
    EXPECT_TRUE(muzzle.Kamehameha);
    EXPECT_FALSE(muzzle.zapting);

    // The new block takes over as muzzle, and the old one becomes a barrel that loses both its two
    // stored balls and its effect.
    Zaptor& front = Turret(Place({4, 5}, 1, 1));
    EXPECT_EQ(muzzle.StoredEnergy, 0);
    EXPECT_FALSE(muzzle.Kamehameha) << "a barrel shows no charge";
    EXPECT_EQ(front._DamageType, DamageType::ThreeMega);
    // Three blocks cost nine balls. Eight must not fire, and the ninth does, which also shows that
    // the two lost balls were not carried over.
    for (int i = 0; i < 8; ++i) front.BallArrived();
    EXPECT_FALSE(front.zapting);
    front.BallArrived();
    EXPECT_TRUE(front.zapting);
    EXPECT_FALSE(front.Kamehameha);
}

TEST_F(ZaptorFiringTest, TheChargingEffectIsTheMuzzlesChildTurnedToItsFacing) {
    // A lone turret fires on its first ball and would never be seen charging, so a line of two is
    // needed. Facing up, its muzzle is the upper block.
    options().MaxZaptorSize = 2;
    Place({3, 4}, 1, 1, Direction::Up);
    Zaptor& muzzle = Turret(Place({3, 5}, 1, 1, Direction::Up));
    muzzle.BallArrived();
    muzzle.BallArrived();
    ASSERT_TRUE(muzzle.Kamehameha);
    EXPECT_EQ(muzzle.Kamehameha->transform().parent(), &muzzle.transform());
    EXPECT_FLOAT_EQ(muzzle.Kamehameha->transform().localEulerAngles().z, 90);
    const auto* glow = muzzle.Kamehameha->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(glow, nullptr);
    const engine::Color team = Refs::Ref->Teams().GetTeamColour(1).HighLightColour;
    // Guards the comparison below: a fully transparent, unset colour on both sides would otherwise
    // match as well.
    EXPECT_GT(team.a, 0);
    EXPECT_EQ(glow->material.GetColor("_Color1"), team);
}

TEST_F(ZaptorFiringTest, APeersTurretFiresAndStopsOnlyOnItsReports) {
    Zaptor& z = Turret(Place({12, 5}, 2, 2, Direction::Left));
    z.BallArrived();
    EXPECT_FALSE(z.zapting);
    EXPECT_EQ(z.StoredEnergy, 0);  // the charge is spent, the shot is the peer's to decide

    // Stands in for the peer's report of a start, addressed by the turret's cell.
    refs()._SolidsGrid.RemoteZaptorOnHere({12, 5}, 2);
    EXPECT_TRUE(z.zapting);
    // Longer than the 2.4 seconds of a shot, so a local timer would have stopped it by now.
    RunSeconds(3);  // no local timer
    EXPECT_TRUE(z.zapting);
    refs()._SolidsGrid.RemoteZaptorOffHere({12, 5}, 2);
    EXPECT_FALSE(z.zapting);
    // Reports applied here must not be sent out again, or the peers would echo them to each other.
    EXPECT_TRUE(online->sent.empty());
}

TEST_F(ZaptorFiringTest, OnlyALocalPlayersTurretTellsThePeers) {
    struct Case {
        int team, owner;
        int sentOnPlacing;
    };
    // Placing a turret gives it its role, which stops it: a local player's peers hear of that too.
    for (const Case& c : {Case{1, 1, 1}, Case{1000, 1000, 0}, Case{1001, 1001, 0}}) {
        SCOPED_TRACE(c.owner);
        // PlaceTurret is called directly in this test because Place would clear the message sent
        // on placing, which is counted here. Clearing first also drops what destroying the turret
        // of the case before has sent.
        online->sent.clear();
        Block& block = PlaceTurret({3, 5}, c.team, c.owner, Direction::Right);
        EXPECT_EQ(Sent<ZaptorOffMessage>(), c.sentOnPlacing);
        Zaptor& z = Turret(block);
        z.StopZapting(false);  // not firing: reported, not recorded
        z.BallArrived();       // neutral and universal turrets fire from their own balls
        z.StartZapting();      // already firing: reported again
        EXPECT_TRUE(z.zapting);
        // Owners from 1000 up are the neutral and universal ones, with no player to report for
        // them. For player 1 the counts are two offs, from placing and the idle stop, and two ons,
        // from the ball and the repeated start.
        const int reports = c.owner < 1000 ? 1 : 0;
        EXPECT_EQ(Sent<ZaptorOffMessage>(), c.sentOnPlacing + reports);
        EXPECT_EQ(Sent<ZaptorOnMessage>(), 2 * reports);
        engine::Destroy(block.gameObject());
        RunFrames(1);
    }
    // Records do not depend on the owner and are kept across the cases: three turrets, each with
    // one real start, although StartZapting was called again on each.
    EXPECT_EQ(turretMatch->onRecords.size(), 3u);
    EXPECT_EQ(turretMatch->offRecords.size(), 3u);  // each stopped when destroyed
}

TEST_F(ZaptorFiringTest, NoChargeCompletesOnceTheRoundIsOver) {
    Zaptor& firing = Turret(Place({3, 5}, 1, 1));
    firing.BallArrived();
    // Set between the two turrets, so that one is already firing when the round ends and the other
    // gets its ball afterwards.
    turretMatch->roundOver = true;
    Zaptor& idle = Turret(Place({3, 3}, 1, 1));
    idle.BallArrived();
    // The ball is not kept for later either: the turret neither fires nor stores it.
    EXPECT_EQ(idle.StoredEnergy, 0);
    EXPECT_FALSE(idle.zapting);
    RunSeconds(2.5f);  // a turret already firing runs out its time
    EXPECT_FALSE(firing.zapting);
}

TEST_F(ZaptorFiringTest, ATurretPickedUpWhileFiringStops) {
    Block& block = Place({3, 5}, 1, 1);
    Charge(block);
    PickUp(block);
    EXPECT_FALSE(Turret(block).zapting);
    EXPECT_FALSE(lines->IsAnyBeamHere({4, 5}));
    // Picking up removes the turret from the row and team lists as well as its beam, so nothing
    // looks for it at its old place.
    EXPECT_TRUE(lines->GetZaptorBlocklane(5).empty());
    EXPECT_TRUE(lines->GetTeamsZaptors(1).empty());
}
