/*
 * Checks which cell each player starts on, given the number of players, a start cell and a step
 * toward the centre. Line makes numbered players without seats, Assign writes each SpawnPos in
 * place, and Seats reads them back in vector order, so an expected list is indexed by player
 * number minus one. The last two tests work on player infos instead, where the side decides the
 * start cell and a seat can be read mirrored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/AssignSpawnPosition.h"

namespace {

std::vector<PlayerMatchData> Line(int count) {
    std::vector<PlayerMatchData> playas(count);
    for (int i = 0; i < count; ++i) playas[i].Num = i + 1;
    return playas;
}

std::vector<Coord> Seats(const std::vector<PlayerMatchData>& playas) {
    std::vector<Coord> seats;
    for (const auto& p : playas) seats.push_back(p.SpawnPos);
    return seats;
}

// Up to four players sit two cells apart, centred on y 5. An odd count puts someone on the start
// cell and an even count leaves it empty: four players get y 4, 6, 2 and 8, the inner pair first.
TEST(SeatingTest, SmallLinesSpreadAroundTheStartCell) {
    struct Case {
        int count;
        std::vector<Coord> seats;
    };
    const std::vector<Case> cases = {
        {1, {{2, 5}}},
        {2, {{2, 3}, {2, 7}}},
        {3, {{2, 5}, {2, 3}, {2, 7}}},
        {4, {{2, 4}, {2, 6}, {2, 2}, {2, 8}}},
    };
    for (const Case& c : cases) {
        auto playas = Line(c.count);
        AssignSpawnPosition::Assign(playas, Coord(2, 5), Coord(1, 0));
        EXPECT_EQ(Seats(playas), c.seats) << c.count << " players";
    }
}

// Nine seats at y 1 to 9 fill the line at x 2, so the tenth player goes one step along the
// direction: (2, 5) + (1, 0) = (3, 5).
TEST(SeatingTest, TheTenthPlayerStartsTheNextLineTowardTheCentre) {
    auto playas = Line(10);
    AssignSpawnPosition::Assign(playas, Coord(2, 5), Coord(1, 0));
    const std::vector<Coord> expected = {{2, 5}, {2, 4}, {2, 6}, {2, 3}, {2, 7},
                                         {2, 2}, {2, 8}, {2, 1}, {2, 9}, {3, 5}};
    EXPECT_EQ(Seats(playas), expected);

    auto right = Line(10);
    AssignSpawnPosition::Assign(right, Coord(14, 5), Coord(-1, 0));
    EXPECT_EQ(right[9].SpawnPos, Coord(13, 5));
}

TEST(SeatingTest, AnOrderTheRowDoesNotHoldGivesOffsetZero) {
    EXPECT_EQ(AssignSpawnPosition::GetMyYPositionInRow(0, 2), 0);
    EXPECT_EQ(AssignSpawnPosition::GetMyYPositionInRow(8, 9), 4);
    EXPECT_EQ(AssignSpawnPosition::GetMyYPositionInRow(9, 1), 0);
    auto none = Line(0);
    AssignSpawnPosition::Assign(none, Coord(2, 5), Coord(1, 0));
    EXPECT_TRUE(none.empty());
}

TEST(SeatingTest, LocalPositionsSeatEachSideInFrontOfItsBase) {
    PlayerInfos pinfos;
    // Odd numbers go left and even ones right, so each side holds two players and gets the
    // two-player row, y 3 and 7.
    for (int num = 1; num <= 4; ++num) {
        auto p = std::make_shared<PlayerInfo>();
        p->PlayerNum = num;
        p->LeftOrRight = num % 2 ? LeftRight::Left : LeftRight::Right;
        pinfos.push_back(p);
    }
    AssignSpawnPosition::SetLocalPositions(pinfos);
    EXPECT_EQ(pinfos[0]->SpawnPos, Coord(2, 3));
    EXPECT_EQ(pinfos[2]->SpawnPos, Coord(2, 7));
    EXPECT_EQ(pinfos[1]->SpawnPos, Coord(14, 3));
    EXPECT_EQ(pinfos[3]->SpawnPos, Coord(14, 7));
}

// A seat at x 2 is mirrored to x 14. Without a seat the side's default cell comes back as it is:
// the right player asked for a mirrored position still gets 14, not 2.
TEST(SeatingTest, OnlyASeatIsMirrored) {
    PlayerInfo seated;
    seated.SpawnPos = Coord(2, 5);
    EXPECT_EQ(seated.GetSpawnPos(true), Coord(14, 5));
    EXPECT_EQ(seated.GetSpawnPos(false), Coord(2, 5));
    PlayerInfo unseatedRight;
    unseatedRight.LeftOrRight = LeftRight::Right;
    EXPECT_EQ(unseatedRight.GetSpawnPos(true), Coord(14, 5));
    PlayerInfo unseatedLeft;
    EXPECT_EQ(unseatedLeft.GetSpawnPos(true), Coord(2, 5));
}

}  // namespace
