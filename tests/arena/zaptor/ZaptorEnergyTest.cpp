#include <gtest/gtest.h>

#include "ZaptorFixture.h"
#include "arena/PowerNode.h"
#include "arena/energy/EnergyGrid.h"
#include "maps/MapFuelNode.h"

using namespace zaptortest;

namespace {

// Team 1's base at (0, 5) with its bank entry at (-2, 6); a pipe at (-2, 7) leads on to (0, 7),
// and a reactor on a fuel node at (-3, 7) feeds it. Turrets stand on row 7 from x = 1, facing right.
class ZaptorEnergyTest : public ZaptorTest {
protected:
    ZaptorEnergyTest() {
        MakePlayer(1, 1);
        MakePlayer(2, 2, LeftRight::Right);
        tinfra().CreateEnergyGridAndTeamForBaseOrBlocks(1);
    }

    Infrastructure& Base(int energy) {
        Infrastructure& base = MakeBase(1, 0, {0, 5}, Direction::Right, energy);
        bases().IntialiseAllBases();
        return base;
    }
    Block& Reactor(DamageType power) {
        auto* node =
            engine::Instantiate<PowerNode>("FuelNode", engine::Vector3{-3, 7, 1.9f}, engine::Vector3{});
        node->blok->PlayerNum = node->blok->TeamNum = 1000;
        node->Init(MapFuelNode(engine::Vector3{-3, 7, 0}, power));
        return MakeBlock("Pgen", {-3, 7}, 1, 1);
    }
    void Pipes() {
        for (Coord c : {Coord{-2, 7}, Coord{-1, 7}, Coord{0, 7}}) MakeBlock("EnergyPipe", c, 1, 1);
    }
    // A line of n turrets on row 7 from x = 1; its muzzle.
    Zaptor& Line(int n) {
        options().MaxZaptorSize = n;
        Block* muzzle = nullptr;
        for (int x = 1; x <= n; ++x) muzzle = &PlaceTurret({x, 7}, 1, 1, Direction::Right);
        return Turret(*muzzle);
    }
};

}  // namespace

TEST_F(ZaptorEnergyTest, AShotIsAskedForOnlyWhenReactorsAndBanksCanPayAllOfIt) {
    struct Case {
        int banked;
        int fromBank;  // what the turret then asks of the bank; the reactors give the other 2
    };
    for (const Case& c : {Case{5, 0}, Case{7, 7}, Case{12, 7}}) {
        SCOPED_TRACE(c.banked);
        Infrastructure& base = Base(c.banked);
        Block& reactor = Reactor(DamageType::OneNormal);
        Pipes();
        Zaptor& muzzle = Line(3);  // costs 9
        ASSERT_NE(muzzle.EGridImIn, nullptr);
        ASSERT_TRUE(muzzle.EGridImIn->Connected());

        int surplus = 2;
        reactor.Energon->MyEnergy = 2;
        muzzle.ConsumeEnergy(surplus, true, *muzzle.EGridImIn);
        const bool paid = c.fromBank > 0;
        EXPECT_EQ(surplus, paid ? 0 : 2);
        EXPECT_EQ(base.EnergyReserve, c.banked - c.fromBank);  // banks pay when asked
        EXPECT_EQ(reactor.Energon->MyEnergy, paid ? 0 : 2);
        EXPECT_EQ(muzzle.EnergyDueFromBank, c.fromBank);

        if (paid) {
            // While the bank's balls are due, only the rest is asked of the reactors, when they have it.
            surplus = 1;
            muzzle.ConsumeEnergy(surplus, true, *muzzle.EGridImIn);
            EXPECT_EQ(surplus, 1);
            surplus = 2;
            reactor.Energon->MyEnergy = 2;
            muzzle.ConsumeEnergy(surplus, true, *muzzle.EGridImIn);
            EXPECT_EQ(surplus, 0);
            EXPECT_EQ(reactor.Energon->MyEnergy, 0);
            EXPECT_EQ(base.EnergyReserve, c.banked - c.fromBank);
        }
        for (Block* block : world.FindObjectsOfType<Block>())
            if (block->WhatAmI != Things::Player) engine::Destroy(block->gameObject());
        engine::Destroy(base.gameObject());
        RunFrames(1);
    }
}

TEST_F(ZaptorEnergyTest, BarrelsAskForNothingAndAGridWithoutABankPaysFromReactorsOnly) {
    Reactor(DamageType::OneNormal);
    Pipes();
    Zaptor& muzzle = Line(2);  // costs 3
    Zaptor& barrel = *muzzle.ComponentsBehindMe.at(0);
    int surplus = 5;
    barrel.ConsumeEnergy(surplus, false, *barrel.EGridImIn);
    EXPECT_EQ(surplus, 5);
    surplus = 2;
    muzzle.ConsumeEnergy(surplus, false, *muzzle.EGridImIn);
    EXPECT_EQ(surplus, 2);  // no partial shot
    EXPECT_EQ(muzzle.EnergyDueFromBank, 0);
}

TEST_F(ZaptorEnergyTest, AReactorKeepsALoneTurretFiringUntilTheEnemyWallFalls) {
    Base(0);
    Reactor(DamageType::OneNormal);  // one ball every 2 s; each keeps the turret firing 2.4 s
    Pipes();
    Zaptor& turret = Line(1);
    const engine::Handle<Block> wall = &MakeBlock("Wall", {8, 7}, 2, 2);
    int firstShot = -1, fall = -1;
    for (int frame = 0; frame < 20 * 60 && fall < 0; ++frame) {
        RunFrames(1);
        if (firstShot < 0 && turret.zapting) firstShot = frame;
        if (!wall) {
            fall = frame;
        } else if (firstShot >= 0) {
            ASSERT_TRUE(turret.zapting) << "a break in the fire at frame " << frame;
        }
    }
    ASSERT_GE(firstShot, 0);
    ASSERT_GE(fall, 0);
    EXPECT_NEAR(fall - firstShot, 10 * 60, 2);  // 10 hit points at 1 per second
    EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({8, 7}));
    EXPECT_EQ(turret.targetblock.get(), nullptr);  // the beam now runs to the map's edge
    EXPECT_EQ(turret.beamEndPos, engine::Vector3(15.5f, 7, 0));
}
