/*
 * Plays a match with two players on one keyboard, pressing both players' keys in the same frames.
 * One test walks both away from their start and back, brings them to their wall shops and has each
 * buy a wall. Each part starts from the cells where the one before left the players, so the order
 * of the steps matters.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "arena/build/Build.h"
#include "match/DisplayScore.h"

namespace apptest {
namespace {

using engine::KeyCode;

class OneKeyboardTest : public GameTest {
protected:
    // Teams count from 1 and the bases from 0, so team 1 is at index 0.
    int Reserve(int team) { return BaseManager::Instance->Bases.at(team - 1)->EnergyReserve; }
};

// Player 1 plays on W A S D and Space, player 2 on the arrows and Return, both at once.
TEST_F(OneKeyboardTest, BothPlayersWalkAndBuyThroughTheirOwnKeys) {
    Begin();
    const Coord start1 = CellOf(1), start2 = CellOf(2);
    engine::Input::PressKey(KeyCode::W);
    engine::Input::PressKey(KeyCode::DownArrow);
    Frames(40);
    engine::Input::ReleaseKey(KeyCode::W);
    engine::Input::ReleaseKey(KeyCode::DownArrow);
    // After the release, a step already begun gets time to finish before the cells are compared.
    Frames(30);
    EXPECT_GT(CellOf(1).y, start1.y) << "W takes player 1 up";
    EXPECT_LT(CellOf(2).y, start2.y) << "the down arrow takes player 2 down";
    EXPECT_EQ(CellOf(1).x, start1.x);
    EXPECT_EQ(CellOf(2).x, start2.x);

    // Back to the base's row, then toward the shops beside it.
    engine::Input::PressKey(KeyCode::S);
    engine::Input::PressKey(KeyCode::UpArrow);
    // Holds both keys until both players are on their starting rows in the same frame, for at most
    // 120 frames.
    for (int i = 0; i < 120 && (CellOf(1).y != start1.y || CellOf(2).y != start2.y); ++i) Frames(1);
    engine::Input::ReleaseKey(KeyCode::S);
    engine::Input::ReleaseKey(KeyCode::UpArrow);
    engine::Input::PressKey(KeyCode::A);
    engine::Input::PressKey(KeyCode::RightArrow);
    Frames(90);
    engine::Input::ReleaseKey(KeyCode::A);
    engine::Input::ReleaseKey(KeyCode::RightArrow);
    Frames(30);
    ASSERT_EQ(CellOf(1), Coord(1, 5)) << "player 1 stands before the wall shop";
    ASSERT_EQ(CellOf(2), Coord(15, 5)) << "player 2 stands before the wall shop";

    // Read before either purchase, so a lower reserve afterwards shows that each base paid.
    const int reserve1 = Reserve(1), reserve2 = Reserve(2);
    Tap(KeyCode::Space);
    EXPECT_EQ(P(1)._Build->WhatAreYeHoldin(), Things::Wall) << "Space buys for player 1";
    EXPECT_FALSE(P(2)._Build->AreYeHoldin()) << "player 1's key is not player 2's";
    Tap(KeyCode::Return);
    EXPECT_EQ(P(2)._Build->WhatAreYeHoldin(), Things::Wall) << "Return buys for player 2";
    EXPECT_LT(Reserve(1), reserve1);
    EXPECT_LT(Reserve(2), reserve2);
}

}  // namespace
}  // namespace apptest
