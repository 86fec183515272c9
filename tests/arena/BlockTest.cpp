/*
 * Follows single blocks through their life: joining a grid and an energy network, taking a tint,
 * losing hit points, exploding, being refunded or picked up. Init chooses the grid by the block's
 * role, Damage lowers the hit points and at zero or less starts the explosion, and ActualSplode
 * carries out the part that local and remote explosions share. The fixture's fakes record what a
 * block tells its player, its art, the match, the computer player and the peers. After an
 * explosion or a Destroy, the tests run a frame before they look at the cell or use it again.
 */
#include <gtest/gtest.h>

#include <variant>

#include "ArenaFixture.h"
#include "arena/EnergyBlock.h"
#include "arena/EnergyGrids.h"
#include "arena/PowerNode.h"
#include "maps/MapFuelNode.h"

using namespace arenatest;

namespace {

class BlockTest : public ArenaTest {
protected:
    // Gives null when the block has no art or art of another type.
    RecordingArt* ArtOf(Block& block) { return dynamic_cast<RecordingArt*>(block._BlockArt.get()); }
};

}  // namespace

// The team's energy network is made first, so that the pipe has one to join. The node sits at z
// 1.9 and still lands in cell (6, 3), as the cell comes from x and y.
TEST_F(BlockTest, EachGridRoleJoinsItsOwnGrid) {
    tinfra().CreateEnergyGridAndTeamForBaseOrBlocks(1);
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    Block& pipe = MakeBlock("EnergyPipe", {4, 3}, 1, 1);
    Block& shop = MakeBlock("IndieShop", {5, 3}, 1, 1);
    Block& node = *engine::Instantiate<Block>("FuelNode", engine::Vector3{6, 3, 1.9f}, engine::Vector3{});
    node.TeamNum = node.PlayerNum = 1000;
    node.Init();

    EXPECT_EQ(refs()._SolidsGrid.GetThingHere({3, 3}), &wall);
    EXPECT_EQ(refs().PipeGrid.GetThingHere({4, 3}), &pipe);
    EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({4, 3}));
    EXPECT_EQ(refs()._SolidsGrid.GetThingHere({5, 3}), &shop);
    EXPECT_EQ(refs()._PowerNodes.GetThingHere({6, 3}), &node);
    EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({6, 3}));
    EXPECT_EQ(wall.Position, Coord(3, 3));
    EXPECT_EQ(wall.HitPoints, 10);
    EXPECT_EQ(wall.StartingHitPoints, 10);
    EXPECT_TRUE(pipe.Energon->StartedUp);  // joined its team's energy network
}

TEST_F(BlockTest, NeutralBlocksTakeTheNeutralPaletteUnlessTheyRefuseTints) {
    Block& neutral = MakeBlock("Wall", {3, 3}, 1000, 1000);
    ASSERT_NE(ArtOf(neutral), nullptr);
    ASSERT_EQ(ArtOf(neutral)->colours.size(), 1u);
    EXPECT_EQ(ArtOf(neutral)->colours[0], TestPalette(11));

    // Built by hand because DontTint must be set before Init, which applies the first tint. The
    // true passed to Tint below overrides the refusal.
    Block* stubborn = engine::Instantiate<Block>("Wall", engine::Vector3{4, 3, 0}, engine::Vector3{});
    stubborn->PlayerNum = stubborn->TeamNum = 1000;
    stubborn->DontTint = true;
    stubborn->Init();
    EXPECT_TRUE(ArtOf(*stubborn)->colours.empty());
    stubborn->Tint(TestPalette(2), true);
    EXPECT_EQ(ArtOf(*stubborn)->colours.size(), 1u);
}

// The power from the map data also ends up in the block's HPType. The energy grows threefold, 1,
// 3, 9, but FourUltra drops back to 1.
TEST_F(BlockTest, AFuelNodeTakesItsPowerAndGetsNoTintOrEnergyRole) {
    Block& node = *engine::Instantiate<Block>("FuelNode", engine::Vector3{6, 3, 1.9f}, engine::Vector3{});
    node.PlayerNum = node.TeamNum = 1000;
    MapFuelNode data(engine::Vector3{6, 3, 0}, DamageType::ThreeMega);
    node.GetComponent<PowerNode>()->Init(data);
    EXPECT_EQ(node.GetComponent<PowerNode>()->Power, DamageType::ThreeMega);
    EXPECT_EQ(node.HPType, DamageType::ThreeMega);
    EXPECT_EQ(refs()._PowerNodes.GetThingHere({6, 3}), &node);
    EXPECT_EQ(node._BlockArt.get(), nullptr);
    EXPECT_FALSE(node.HasEnergyRole());
    EXPECT_EQ(PowerNode::EnergyFromMagnitude(DamageType::OneNormal), 1);
    EXPECT_EQ(PowerNode::EnergyFromMagnitude(DamageType::TwoSuper), 3);
    EXPECT_EQ(PowerNode::EnergyFromMagnitude(DamageType::ThreeMega), 9);
    EXPECT_EQ(PowerNode::EnergyFromMagnitude(DamageType::FourUltra), 1);
}

TEST_F(BlockTest, PipesFromTheMapInitialiseThemselvesBeforeTheirFirstFrame) {
    tinfra().CreateEnergyGridAndTeamForBaseOrBlocks(1);
    // Init is not called here: the pipe joins the grid and the network by itself in the first
    // frame, so its team and player must be set before that.
    Block* pipe = engine::Instantiate<Block>("EnergyPipe", engine::Vector3{-2, 3, 0}, engine::Vector3{});
    pipe->TeamNum = 1;
    pipe->PlayerNum = 1;
    EXPECT_FALSE(refs().PipeGrid.IsSomethingHere({-2, 3}));
    RunFrames(1);
    EXPECT_EQ(refs().PipeGrid.GetThingHere({-2, 3}), pipe);
    EXPECT_TRUE(pipe->Energon->StartedUp);
}

TEST_F(BlockTest, AUniversalPipeIsListedNowhereAndJoinsNoEnergyNetwork) {
    // The network for team 1001 exists, so the pipe stays out by its own rule and not for want of
    // a network.
    tinfra().CreateEnergyGridAndTeamForBaseOrBlocks(1001);
    Block& pipe = MakeBlock("EnergyPipe", {4, 3}, 1001, 1001);
    EXPECT_TRUE(pipe.AmIUniPipe());
    EXPECT_FALSE(refs().PipeGrid.IsSomethingHere({4, 3}));
    EXPECT_FALSE(pipe.Energon->StartedUp);
}

struct DamageCase {
    float damage;
    bool explodes;
    float hpLeft;
};

// A Pgen starts with 5 points: 5 - 5 = 0 explodes, 5 - 4.99 = 0.01 survives, and 5 - 6 = -1 shows
// that the points are not held at zero.
TEST_F(BlockTest, DamageAtOrBelowZeroExplodesAndTellsThePeers) {
    for (const DamageCase& c :
         {DamageCase{5, true, 0}, DamageCase{4.99f, false, 0.01f}, DamageCase{6, true, -1}}) {
        SCOPED_TRACE(c.damage);
        online->sent.clear();
        Block& reactor = MakeBlock("Pgen", {3, 3}, 1, 1);
        reactor.Damage(c.damage);
        EXPECT_NEAR(reactor.HitPoints, c.hpLeft, 1e-5);
        EXPECT_EQ(reactor.dead, c.explodes);
        EXPECT_EQ(online->sent.size(), c.explodes ? 1u : 0u);
        if (c.explodes) {
            EXPECT_TRUE(std::holds_alternative<BlockSplodeMessage>(online->sent[0]));
        }
        RunFrames(1);
        EXPECT_EQ(refs()._SolidsGrid.IsSomethingHere({3, 3}), !c.explodes);
        // A survivor has to leave the cell before the next round, because two blocks in one cell
        // blow each other up.
        if (!c.explodes) engine::Destroy(reactor.gameObject());
        RunFrames(1);
    }
}

// The art receives the share of points left, not the share lost: (10 - 2.5) / 10 = 0.75.
TEST_F(BlockTest, ASurvivingHitShakesTheArtAndShowsTheDamage) {
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    wall.Damage(2.5f);
    EXPECT_EQ(ArtOf(wall)->hurts, 1);
    EXPECT_FLOAT_EQ(ArtOf(wall)->damage, 0.75f);
}

// The points fall below zero in both cases and only the explosion is withheld. In the guided
// tutorial the block goes on taking damage: 10 - 12 - 1 = -3.
TEST_F(BlockTest, NoExplosionInTheGuidedTutorialOrForABlockAPeerOwns) {
    FakePlayer& remote = MakePlayer(2, 2, LeftRight::Right);
    remote.remote = true;
    Block& theirs = MakeBlock("Wall", {4, 3}, 2, 2);
    theirs.Damage(12);
    EXPECT_FALSE(theirs.dead);
    EXPECT_LE(theirs.HitPoints, 0);
    EXPECT_TRUE(online->sent.empty());

    match->guidedTutorial = true;
    Block& mine = MakeBlock("Wall", {3, 3}, 1, 1);
    mine.Damage(12);
    mine.Damage(1);
    EXPECT_FALSE(mine.dead);
    EXPECT_FLOAT_EQ(mine.HitPoints, -3);
}

// The first half point hurts the player with a ratio of 0.5 / 1 = 0.5; the second brings the
// points to 0 and kills.
TEST_F(BlockTest, ABodyBlockKillsItsPlayerInsteadOfExploding) {
    FakePlayer& player = MakePlayer(1, 1);
    Block& body = MakeBlock("Wall", {2, 5}, 1, 1);
    body.WhatAmI = Things::Player;
    body._Player = &player;
    // The block was made as a wall with 10 points, so both counts are set to the 1 point of a
    // player.
    body.HitPoints = body.StartingHitPoints = 1;
    body.Damage(0.5f);
    EXPECT_EQ(player.hurts, 1);
    EXPECT_FLOAT_EQ(player.lastDamageRatio, 0.5f);
    body.Damage(0.5f);
    EXPECT_EQ(player.deaths, 1);
    EXPECT_FALSE(body.dead);
    EXPECT_TRUE(online->sent.empty());
}

// The second call must add neither a record nor a loss. Sending belongs to the Damage path, so an
// explosion reported by a peer can run through here without being echoed back.
TEST_F(BlockTest, TheSharedExplosionRunsOnceRecordsAndTellsTheComputerPlayer) {
    match->recording = true;
    Block& wall = MakeBlock("Wall", {3, 3}, 2, 2);
    wall.DefenseBlock = true;
    wall.ActualSplode();
    wall.ActualSplode();
    ASSERT_EQ(match->splodeRecords.size(), 1u);
    EXPECT_EQ(match->splodeRecords[0], std::make_pair(2, Coord(3, 3)));
    ASSERT_EQ(ai->defenceLosses.size(), 1u);
    EXPECT_EQ(ai->defenceLosses[0], std::make_pair(2, Coord(3, 3)));
    EXPECT_TRUE(online->sent.empty());  // the shared effect is not sent
}

// Placing the second block is enough to blow up both, with no damage dealt.
TEST_F(BlockTest, TwoBlocksInOneCellExplodeTogether) {
    Block& first = MakeBlock("Wall", {3, 3}, 1, 1);
    FakePlayer& remote = MakePlayer(2, 2, LeftRight::Right);
    remote.remote = true;
    Block& second = MakeBlock("Wall", {3, 3}, 2, 2);  // a peer's placement may share the cell
    EXPECT_TRUE(first.dead);
    EXPECT_TRUE(second.dead);
    RunFrames(1);
    EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({3, 3}));
}

// The refund is the price times the share of hit points left, then rounded: 5 * 2.5 / 5 = 2.5 goes
// down to 2, 3.5 goes up to 4, and a wall at 5 of 10 gives 0.5, so 0. Negative points refund
// nothing.
TEST_F(BlockTest, TheRefundFollowsTheHitPointsLeftRoundedHalvesToEven) {
    struct Case {
        const char* kind;
        int price;
        float hp;
        int refund;
    };
    for (const Case& c : {Case{"Pgen", 5, 2.5f, 2}, Case{"Pgen", 5, 3.5f, 4}, Case{"Pgen", 5, 5, 5},
                          Case{"Wall", 1, 5, 0}, Case{"Wall", 1, 10, 1}, Case{"Wall", 1, -2, 0}}) {
        SCOPED_TRACE(c.kind);
        Block& block = MakeBlock(c.kind, {3, 3}, 1, 1);
        block.HitPoints = c.hp;
        EXPECT_EQ(block.CalculatePrice(c.price), c.refund);
        // Clears the cell, since the next case places its block there too.
        engine::Destroy(block.gameObject());
        RunFrames(1);
    }
    // A held block never placed keeps its template's hit points: the full price comes back.
    Block* held = engine::Instantiate<Block>("Pgen");
    EXPECT_EQ(held->CalculatePrice(5), 5);
}

// The base is made before the reactor, which looks for it on joining the grid. Disabling the block
// takes it off the list and the grid at once, without a frame.
TEST_F(BlockTest, ReactorsListThemselvesWithTheirTeamsFirstBaseWhileOnTheGrid) {
    MakePlayer(1, 1);
    Infrastructure& base = MakeBase(1, 0, {0, 5}, Direction::Right);
    Block& reactor = MakeBlock("Pgen", {3, 3}, 1, 1);
    ASSERT_EQ(base.AllMyPgens.size(), 1u);
    EXPECT_EQ(base.AllMyPgens[0].get(), &reactor);
    reactor.SetEnabled(false);  // picked up
    EXPECT_TRUE(base.AllMyPgens.empty());
    EXPECT_FALSE(refs()._SolidsGrid.IsSomethingHere({3, 3}));
}

TEST_F(BlockTest, TheHeldLookKeepsTheFacingSide) {
    Block& block = MakeBlock("Wall", {3, 3}, 1, 1);
    block.transform().SetLocalScale({-1, 1, 1});
    block.Elevate();
    EXPECT_EQ(block.transform().localScale(), engine::Vector3(-0.63f, 0.63f, 0.05f));
    EXPECT_FLOAT_EQ(block.transform().localPosition().z, 0.057f);
    block.Delevate();
    EXPECT_EQ(block.transform().localScale(), engine::Vector3(-1, 1, 1));
    EXPECT_FLOAT_EQ(block.transform().localPosition().z, 0);
}

// The mark has to be set again in each frame in which the damage goes on.
TEST_F(BlockTest, TheBeingDamagedMarkLastsOneFrame) {
    Block& block = MakeBlock("Wall", {3, 3}, 1, 1);
    block.MarkBeingDamaged();
    EXPECT_TRUE(block.BeingDamaged);
    RunFrames(1);
    EXPECT_FALSE(block.BeingDamaged);
}

// A wall drops the request without an error and keeps Up.
TEST_F(BlockTest, OnlyRotatableBlocksTakeAFacing) {
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    wall.SetFacing(Direction::Left);
    EXPECT_EQ(wall.Facing, Direction::Up);
    Block& zaptor = MakeBlock("Zaptor", {4, 3}, 1, 1);
    zaptor.SetFacing(Direction::Left);
    EXPECT_EQ(zaptor.Facing, Direction::Left);
}
