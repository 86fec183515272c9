#include <gtest/gtest.h>

#include "GameFixture.h"
#include "arena/build/Build.h"
#include "arena/zaptor/art/ZaptorArt.h"
#include "core/DirectionTools.h"
#include "match/Move.h"

namespace apptest {
namespace {

using enum Direction;

// From either seat of the default arena, this device's player starts beside its own base facing
// the other side, and the turret it buys from its shop (the cell in front of its base's top
// corner) points at the other side in its hands and where it is set down.
class MirroredSeatTest : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    void Step(Direction dir) {
        P(1)._Move->LocalMove(dir);
        Settle();
    }
    void Turn(Direction dir) {
        P(1)._Move->LocalTurn(dir);
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 60 && P(1)._Move->Moving; ++i) Frames(1);
    }
};

TEST_P(MirroredSeatTest, ThePlayerAndItsTurretFaceTheOtherSideInHandAndPlaced) {
    const bool mirrored = GetParam();
    Begin("Arena", mirrored);
    const Direction across = mirrored ? Left : Right;
    const Direction home = DirectionTools::Reverse(across);
    EXPECT_EQ(CellOf(1), mirrored ? Coord(14, 5) : Coord(2, 5));
    EXPECT_EQ(P(1)._Move->Facing, across);
    EXPECT_EQ(P(2)._Move->Facing, home) << "the opponent faces this player";
    EXPECT_EQ(P(1)._Build->BuildPos, CellOf(1) + DirectionTools::DirToCoord(across));

    Step(Down);
    Step(home);  // facing the turret shop
    P(1)._Build->Action();
    Frames(1);
    ASSERT_EQ(P(1)._Build->WhatAreYeHoldin(), Things::Zaptor);
    const Block& held = *P(1)._Build->inHand;
    EXPECT_EQ(held.Facing, across);
    const auto& art = dynamic_cast<const ZaptorArt&>(*held._BlockArt);
    EXPECT_LT(art.SingleMirrorable->transform().lossyScale().x * (across == Left ? 1 : -1), 0)
        << "the barrel is drawn pointing across";

    Step(across);
    Step(across);
    P(1)._Build->Action();
    Frames(1);
    const Coord placed = CellOf(1) + DirectionTools::DirToCoord(across);
    const Block* turret = Refs::Ref->_SolidsGrid.GetThingHere(placed);
    ASSERT_TRUE(turret && turret->WhatAmI == Things::Zaptor) << "no turret on " << placed.ToString();
    EXPECT_EQ(turret->Facing, across);
}

INSTANTIATE_TEST_SUITE_P(Seats, MirroredSeatTest, ::testing::Values(false, true),
                         [](const auto& seat) { return seat.param ? "RightHand" : "LeftHand"; });

}  // namespace
}  // namespace apptest
