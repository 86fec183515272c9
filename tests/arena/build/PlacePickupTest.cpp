/*
 * Tests the cursor's Action away from the shops: a full hand places its block on the cell in
 * front, and an empty hand picks up the block standing there. The player's cell and direction
 * choose the target, so each test faces the player before pressing. A successful placement or
 * pickup changes the grid and the hand, plays a sound, sends a message to the peers, asks for a
 * duplicate check by ID and, when recording, leaves a record. Refusals leave the block where it
 * is, except when the player is boxed in.
 */
#include <gtest/gtest.h>

#include "BuildFixture.h"
#include "arena/Infrastructure.h"
#include "maps/MatchGameOptionsData.h"

using namespace buildtest;

namespace {

class PlacePickupTest : public BuildTest {
protected:
    // Player 1 of team 1 at cell with a wall from its base's shop in hand, facing dir.
    Builder& HoldingAWall(Coord cell, Direction dir) {
        // The wall shop is at (0, 5), so the player must start at (1, 5) facing left to buy there
        // before moving to the requested cell.
        Builder& player = MakeBuilder(1, 1, {1, 5});
        base = &LeftBase(35);
        player.Face(Direction::Left);
        player.Cursor().Action();
        player.StandAt(cell, dir);
        // Drops the purchase sound so tests can compare the whole list. The purchase message stays
        // in online->sent.
        player.sounds.clear();
        return player;
    }
};

}  // namespace

TEST_F(PlacePickupTest, TheCursorStandsInFrontOfThePlayerTowardTheCentre) {
    Builder& left = MakeBuilder(1, 1, {3, 4});
    Builder& right = MakeBuilder(2, 2, {12, 4}, LeftRight::Right);
    // Before any turn, the side decides the direction: a left player at x 3 gets the cell at x 4,
    // a right player at x 12 the cell at x 11.
    EXPECT_EQ(left.Cursor().BuildPos, Coord(4, 4));
    EXPECT_EQ(right.Cursor().BuildPos, Coord(11, 4));
    EXPECT_EQ(right.Cursor().transform().position(), engine::Vector3(11, 4, 0));
    // MakeBuilder sets the colour to team - 1, so team 1 uses palette 0 and team 2 palette 1.
    EXPECT_EQ(left.Cursor().Reticle->color, TestPalette(0).HighLightColour);
    EXPECT_EQ(right.Cursor().TractorBeam->material.GetColor("_Color0"), TestPalette(1).BaseColour);

    // Down lowers y by one, and the cursor's transform must follow the build cell.
    left.Cursor().PositionBuildZone({3, 4}, Direction::Down);
    EXPECT_EQ(left.Cursor().BuildPos, Coord(3, 3));
    EXPECT_EQ(left.Cursor().transform().position(), engine::Vector3(3, 3, 0));
}

TEST_F(PlacePickupTest, APlacedBlockJoinsTheGridAndIsToldToThePeers) {
    match->recording = true;
    Builder& player = HoldingAWall({5, 5}, Direction::Up);
    Block* held = player.Held();
    // Below one whole point, to tell the two reports apart: the peers' message says 1 while the
    // record keeps 0.4.
    held->HitPoints = 0.4f;
    player.Cursor().Action();

    EXPECT_EQ(solids().GetThingHere({5, 6}), held);
    EXPECT_EQ(held->Position, Coord(5, 6));
    // The block hung under the cursor while carried. Left there, it would move along with the
    // player.
    EXPECT_EQ(held->transform().parent(), nullptr);
    EXPECT_EQ(held->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(held->PlayerNum, 1);
    EXPECT_EQ(held->TeamNum, 1);
    EXPECT_FALSE(player.Cursor().AreYeHoldin());
    EXPECT_FALSE(player.carrying);
    EXPECT_TRUE(player.Cursor().Reticle->enabled());
    EXPECT_EQ(player.sounds, std::vector<PlayerSound>{PlayerSound::PlaceBlock});
    const auto placed = Sent<PlaceMessage>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].Cell, Coord(5, 6));
    EXPECT_EQ(placed[0].HitPoints, 1);  // whole points for the peers, at least 1
    EXPECT_EQ(placed[0].Id, UniqueBlockID(1, 3));
    ASSERT_EQ(build->places.size(), 1u);
    EXPECT_EQ(build->places[0].hp, 0.4f);
    EXPECT_EQ(peers->dupeChecks, std::vector<UniqueBlockID>{UniqueBlockID(1, 3)});
}

TEST_F(PlacePickupTest, PlacingOutsideTheMapOrWhileRestrictedDoesNothing) {
    Builder& player = HoldingAWall({1, 3}, Direction::Left);  // (0, 3) is off the map
    player.Cursor().Action();
    // (1, 4) is on the map, so this time only PlaceRestricted stops the placement. Both refusals
    // are silent, unlike pressing on an occupied cell.
    player.Face(Direction::Up);
    player.Cursor().PlaceRestricted = true;
    player.Cursor().Action();
    EXPECT_TRUE(player.Cursor().AreYeHoldin());
    EXPECT_TRUE(player.sounds.empty());
    EXPECT_TRUE(Sent<PlaceMessage>().empty());
}

TEST_F(PlacePickupTest, ABoxedInPlayerLosesTheBlockOnTheFourthRefusal) {
    // Around (1, 0), the cells (0, 0) and (1, -1) are off the map and the two walls below fill (2,
    // 0) and (1, 1), so no neighbour can take the block.
    Builder& player = HoldingAWall({1, 0}, Direction::Right);  // a corner: two neighbours off the map
    MakeBlock("Wall", {2, 0}, 1, 1);
    MakeBlock("Wall", {1, 1}, 1, 1);
    Build& cursor = player.Cursor();
    Block* held = player.Held();
    for (int press = 1; press <= 3; ++press) {
        cursor.Action();
        EXPECT_EQ(cursor.surroundedtries, press);
    }
    EXPECT_EQ(player.sounds, std::vector<PlayerSound>(3, PlayerSound::Negatory));
    EXPECT_TRUE(cursor.AreYeHoldin());
    // The fourth press gives up the block and resets the counter. It plays PlaceBlock first and
    // ends with Negatory, and no placement is sent.
    cursor.Action();
    EXPECT_FALSE(cursor.AreYeHoldin());
    EXPECT_EQ(cursor.surroundedtries, 0);
    EXPECT_EQ(player.sounds.back(), PlayerSound::Negatory);
    EXPECT_EQ(player.sounds[3], PlayerSound::PlaceBlock);
    EXPECT_EQ(online->sent.size(), 1u);  // only the purchase was told
    // Lets a frame pass so that the removal is complete. From here held is only compared as an
    // address and must not be dereferenced.
    RunFrames(1);
    for (Block* listed : solids().GetAll()) EXPECT_NE(listed, held);
}

TEST_F(PlacePickupTest, AnOccupiedCellWithRoomAroundOnlySaysNo) {
    Builder& player = HoldingAWall({5, 5}, Direction::Right);
    MakeBlock("Wall", {6, 5}, 1, 1);
    // Five presses, one more than a boxed-in player needs to lose the block. Here (4, 5), (5, 6)
    // and (5, 4) are free, so the counter stays at 0.
    for (int press = 0; press < 5; ++press) player.Cursor().Action();
    EXPECT_TRUE(player.Cursor().AreYeHoldin());
    EXPECT_EQ(player.Cursor().surroundedtries, 0);
    EXPECT_EQ(player.sounds, std::vector<PlayerSound>(5, PlayerSound::Negatory));
}

TEST_F(PlacePickupTest, WithTurningTurretsAHeldTurretIsAimedBeforeItIsPlaced) {
    options().RotateZaptors = true;
    Builder& player = MakeBuilder(1, 1, {1, 4});
    LeftBase(35);
    player.Face(Direction::Left);
    player.Cursor().Action();  // from the turret shop, which faces the base's way
    Block* turret = player.Held();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->Facing, Direction::Right);

    // The target becomes (1, 3). The first press only starts the turning and keeps the turret in
    // hand; the second places it with the direction chosen in between.
    player.Face(Direction::Down);
    player.Cursor().Action();
    EXPECT_TRUE(player.rotating);
    EXPECT_TRUE(player.Cursor().AreYeHoldin());
    player.Cursor().RotateHeldBlock(Direction::Up);
    player.Cursor().Action();
    EXPECT_FALSE(player.rotating);
    EXPECT_EQ(solids().GetThingHere({1, 3}), turret);
    EXPECT_EQ(turret->Facing, Direction::Up);
    EXPECT_EQ(Sent<PlaceMessage>()[0].Facing, Direction::Up);

    // From (1, 5) the player buys a wall, and a single press then puts it on (2, 5) although the
    // option is still on.
    player.StandAt({1, 5}, Direction::Left);  // other kinds are placed at once
    player.Cursor().Action();
    player.Face(Direction::Right);
    player.Cursor().Action();
    EXPECT_FALSE(player.rotating);
    EXPECT_EQ(solids().GetThingHere({2, 5})->WhatAmI, Things::Wall);
}

TEST_F(PlacePickupTest, WithoutTurningTurretsBoughtBlocksFaceAwayFromTheBuyersSide) {
    Builder& player = MakeBuilder(2, 2, {15, 4}, LeftRight::Right);
    RightBase(35);
    player.Face(Direction::Right);
    player.Cursor().Action();
    // The buyer looks right at the shop, yet the turret faces left, toward the centre.
    EXPECT_EQ(player.Held()->Facing, Direction::Left);
    player.Face(Direction::Up);
    // Without the turning option, one press is enough to place a turret.
    player.Cursor().Action();
    EXPECT_EQ(solids().GetThingHere({15, 5})->WhatAmI, Things::Zaptor);
}

TEST_F(PlacePickupTest, PickingUpTakesTheBlockOffTheGridWithItsHitPoints) {
    match->recording = true;
    Builder& player = MakeBuilder(1, 1, {5, 5});
    // There is no base in this test, and ReadyBase would otherwise have added the neutral teams.
    teams().AddNeutralTeams();
    Block& wall = MakeBlock("Wall", {6, 5}, 1, 1);
    // A chosen ID and a damaged block let the test follow both through the message, the record and
    // the duplicate check.
    wall.ID = UniqueBlockID(1, 9);
    wall.HitPoints = 4;
    player.Face(Direction::Right);
    player.Cursor().Action();

    EXPECT_EQ(player.Held(), &wall);
    EXPECT_FALSE(solids().IsSomethingHere({6, 5}));
    // The block component is switched off while it is carried.
    EXPECT_FALSE(wall.enabled());
    EXPECT_EQ(wall.transform().parent(), &player.Cursor().transform());
    EXPECT_TRUE(player.carrying);
    EXPECT_EQ(player.sounds, std::vector<PlayerSound>{PlayerSound::PickupBlock});
    EXPECT_EQ(Sent<PickUpMessage>(), (std::vector<PickUpMessage>{{{6, 5}, Things::Wall, 4, {1, 9}}}));
    ASSERT_EQ(build->pickups.size(), 1u);
    EXPECT_EQ(build->pickups[0].hp, 4);
    EXPECT_EQ(peers->dupeChecks, std::vector<UniqueBlockID>{UniqueBlockID(1, 9)});

    player.Face(Direction::Up);
    player.Cursor().Action();
    EXPECT_EQ(solids().GetThingHere({5, 6}), &wall);
    EXPECT_EQ(wall.HitPoints, 4);  // placing keeps the damage
}

TEST_F(PlacePickupTest, OnlyOwnTeamsAndUniversalBlocksCanBePickedUp) {
    Builder& player = MakeBuilder(1, 1, {5, 5});
    teams().AddNeutralTeams();
    // One reason for refusal per direction: another team's block on the right, an unpickupable one
    // on the left, and above a Restricted one while the cursor's PickupRestricted is on.
    MakeBlock("Wall", {6, 5}, 2, 2);
    MakeBlock("Wall", {4, 5}, 1, 1).UnPickupable = true;
    MakeBlock("Wall", {5, 6}, 1, 1).Restricted = true;
    player.Cursor().PickupRestricted = true;
    for (Direction dir : {Direction::Right, Direction::Left, Direction::Up}) {
        SCOPED_TRACE(static_cast<int>(dir));
        player.Face(dir);
        player.Cursor().Action();
        EXPECT_FALSE(player.Cursor().AreYeHoldin());
        EXPECT_EQ(player.LastSound(), PlayerSound::Negatory);
    }
    EXPECT_TRUE(online->sent.empty());

    // Team 1001 is open to player 1 even though player 2 owns the block. PickupRestricted is still
    // on, so by itself it does not stop a block that is not marked Restricted.
    Block& universal = MakeBlock("Wall", {5, 4}, 1001, 2);
    player.Face(Direction::Down);
    player.Cursor().Action();
    EXPECT_EQ(player.Held(), &universal);
}

TEST_F(PlacePickupTest, APendingTutorialMessageSwallowsOnePress) {
    Builder& player = MakeBuilder(1, 1, {1, 6});
    LeftBase(15);
    player.Face(Direction::Left);
    int shown = 0;
    player.Cursor().TuteMessageCallback = [&] { ++shown; };
    // The callback uses up the whole press: nothing is bought. It runs once, so the second press
    // reaches the shop.
    player.Cursor().Action();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(player.Cursor().AreYeHoldin());
    player.Cursor().Action();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(player.Cursor().AreYeHoldin());
}

TEST_F(PlacePickupTest, AHeldDuplicateGoesSilently) {
    Builder& player = HoldingAWall({5, 5}, Direction::Up);
    player.Cursor().YouAreHoldingDupe();
    EXPECT_FALSE(player.Cursor().AreYeHoldin());
    EXPECT_FALSE(player.carrying);
    EXPECT_TRUE(player.Cursor().Reticle->enabled());
    EXPECT_TRUE(player.sounds.empty());
    // With an empty hand these queries still answer: Nothing for the kind and no value for the ID.
    EXPECT_EQ(player.Cursor().WhatAreYeHoldin(), Things::Nothing);
    EXPECT_EQ(player.Cursor().WhatsIDofThingYereHoldin(), std::nullopt);
}
