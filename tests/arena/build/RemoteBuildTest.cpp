/*
 * Tests the calls that replay a peer's actions on this device: BuyIn, PlaceIn, PickUpIn and
 * SellIn. They take cells, hit points and IDs from the caller instead of from the cursor's
 * position, change the same hand, grid and reserve as a local press, and record the action.
 * Nothing may be sent back to the peers. Impossible actions leave the state unchanged and log a
 * warning.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BuildFixture.h"
#include "arena/Infrastructure.h"

using namespace buildtest;

namespace {

// Player 2 of team 2 is driven by a peer; this device plays player 1 of team 1.
class RemoteBuildTest : public BuildTest {
protected:
    RemoteBuildTest() {
        match->recording = true;
        MakeBuilder(1, 1, {3, 3});
        peer = &MakeBuilder(2, 2, {15, 5}, LeftRight::Right);
        peer->remote = true;
        // Only 2 energy, less than a reactor's price of 5, so the tests show that a peer's
        // purchase does not depend on this copy's reserve.
        theirs = &RightBase(2);
    }
    Build& cursor() { return peer->Cursor(); }

    Builder* peer = nullptr;
    Infrastructure* theirs = nullptr;
};

}  // namespace

TEST_F(RemoteBuildTest, APeersPurchaseIsPaidHereWithoutAskingAndNotSentBack) {
    cursor().BuyIn(Things::Pgen, {16, 6});
    // 2 - 5 = -3.
    EXPECT_EQ(theirs->EnergyReserve, -3);  // the peer could afford it; this copy pays regardless
    Block* held = peer->Held();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->WhatAmI, Things::Pgen);
    EXPECT_EQ(held->TeamNum, 2);
    EXPECT_EQ(held->PlayerNum, 2);
    // A peer's purchase carries no ID, so the block has none while it is held. PlaceIn brings one.
    EXPECT_EQ(held->ID, std::nullopt);
    EXPECT_EQ(cursor().TotalBlocksBought, 2);
    EXPECT_TRUE(online->sent.empty());
    EXPECT_EQ(build->buys, (std::vector<BuyRecord>{{2, Things::Pgen, {16, 6}}}));
}

TEST_F(RemoteBuildTest, APeersPlacementStandsWhereItSaysWithItsHitPoints) {
    // The peer's hand is empty and its cursor is nowhere near (10, 5). The call creates the block
    // itself and uses the given cell, without recording a purchase.
    cursor().PlaceIn({10, 5}, Things::Wall, 3, Direction::Left, {2, 7});
    const Block* placed = solids().GetThingHere({10, 5});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->WhatAmI, Things::Wall);
    EXPECT_EQ(placed->PlayerNum, 2);
    EXPECT_EQ(placed->TeamNum, 2);
    EXPECT_EQ(placed->HitPoints, 3);
    EXPECT_EQ(placed->ID, UniqueBlockID(2, 7));
    EXPECT_FALSE(cursor().AreYeHoldin());
    EXPECT_TRUE(online->sent.empty());
    EXPECT_EQ(build->places, (std::vector<PlaceRecord>{{2, Things::Wall, {10, 5}, Direction::Left, 3}}));
    EXPECT_TRUE(build->buys.empty());
}

TEST_F(RemoteBuildTest, APeersUniversalBlockStaysUniversal) {
    cursor().PlaceIn({10, 5}, Things::Wall, 10, Direction::Left, {1001, 100004});
    const Block* placed = solids().GetThingHere({10, 5});
    ASSERT_NE(placed, nullptr);
    // The team comes from the first part of the ID, 1001, while the owner is the peer that placed
    // it.
    EXPECT_EQ(placed->TeamNum, 1001);
    EXPECT_EQ(placed->PlayerNum, 2);
}

TEST_F(RemoteBuildTest, APeersPickupTakesItsBlockFromTheCell) {
    MakeBlock("Wall", {10, 5}, 2, 2).ID = UniqueBlockID(2, 7);
    MakeBlock("Wall", {10, 6}, 1001, 2).ID = UniqueBlockID(1001, 100004);
    cursor().PickUpIn({10, 5}, Things::Wall, 4, {2, 7});
    // The hit points are those the peer reported.
    EXPECT_EQ(peer->Held()->HitPoints, 4);
    EXPECT_EQ(peer->Held()->ID, UniqueBlockID(2, 7));
    EXPECT_EQ(peer->sounds, std::vector<PlayerSound>{PlayerSound::PickupBlock});
    ASSERT_EQ(build->pickups.size(), 1u);
    EXPECT_EQ(build->pickups[0].pos, Coord(10, 5));

    // The hand still holds the first block, and this pickup replaces it.
    cursor().PickUpIn({10, 6}, Things::Wall, 10, {1001, 100004});
    EXPECT_EQ(peer->Held()->TeamNum, 1001);
    // The cells are checked after one frame, once the removals have taken effect.
    RunFrames(1);
    EXPECT_FALSE(solids().IsSomethingHere({10, 5}));
    EXPECT_FALSE(solids().IsSomethingHere({10, 6}));  // found by its identity
    EXPECT_TRUE(online->sent.empty());
}

TEST_F(RemoteBuildTest, APeersSaleRefundsHereAndIsRecordedOnce) {
    cursor().BuyIn(Things::Pgen, {16, 6});
    cursor().SellIn({16, 6});
    // The purchase took the reserve from 2 to -3, and the full refund of 5 brings it back to 2.
    EXPECT_EQ(theirs->EnergyReserve, 2);
    EXPECT_FALSE(cursor().AreYeHoldin());
    EXPECT_EQ(build->sells, (std::vector<std::pair<int, Coord>>{{2, {16, 6}}}));
    EXPECT_TRUE(online->sent.empty());
}

TEST_F(RemoteBuildTest, MutedReplaysPickUpWithoutASound) {
    build->soundsOff = true;
    MakeBlock("Wall", {10, 5}, 2, 2).ID = UniqueBlockID(2, 7);
    cursor().PickUpIn({10, 5}, Things::Wall, 4, {2, 7});
    // Placing is silent too, and keeps the ID under which the block was picked up.
    cursor().PlaceIn({11, 5}, Things::Wall, 4, Direction::Left, {2, 7});
    EXPECT_TRUE(peer->sounds.empty());
}

TEST_F(RemoteBuildTest, ImpossiblePeerActionsAreLoggedAndIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    cursor().BuyIn(Things::Pgen, {8, 8});                                    // no shop there
    // The shop at (16, 6) exists, so the kind alone is what rules this out.
    cursor().BuyIn(Things::Player, {16, 6});                                 // no hand holds a character
    cursor().PlaceIn({10, 5}, Things::Wall, 3, Direction::Left, {77, 1});    // no player 77
    cursor().PlaceIn({10, 5}, Things::Wall, 3, Direction::Left, {1000, 1});  // nor a neutral owner
    // Hit points that are not a number are refused before a block can stand with them.
    cursor().PlaceIn({10, 5}, Things::Wall, nan, Direction::Left, {2, 1});
    cursor().PickUpIn({10, 5}, Things::Nothing, 3, {2, 1});
    cursor().SellIn({16, 6});  // empty-handed on this device
    EXPECT_FALSE(cursor().AreYeHoldin());
    EXPECT_FALSE(solids().IsSomethingHere({10, 5}));
    EXPECT_EQ(theirs->EnergyReserve, 2);
    EXPECT_TRUE(build->buys.empty() && build->places.empty() && build->pickups.empty() &&
                build->sells.empty());
    int warnings = 0;
    // Counts the lines that begin with the phrase, one for each of the seven calls above.
    for (const engine::LogLine& line : log.Lines()) warnings += line.text.find("Ignored a ") == 0;
    EXPECT_EQ(warnings, 7);

    cursor().BuyIn(Things::Pgen, {16, 6});
    // The purchase succeeded, so the hand is full and only the missing shop stops this sale. The
    // block stays in hand.
    cursor().SellIn({3, 3});  // holding, but no shop at the cell
    EXPECT_TRUE(cursor().AreYeHoldin());
}
