/*
 * Checks the free-standing cell helpers: distances, bounded neighbour lists, alignment and packing
 * a cell into one byte.
 */
#include "core/CoordTools.h"

#include <gtest/gtest.h>

TEST(CoordTools, BoulevardDistanceWalksDiagonalsFirst) {
    // One diagonal step at 1.5 covers the single row, then two straight steps remain: 1.5 + 2 =
    // 3.5.
    EXPECT_FLOAT_EQ(CoordTools::BoulevardDistance({0, 0}, {3, 1}, 1, 1.5f), 3.5f);
    EXPECT_FLOAT_EQ(CoordTools::BoulevardDistance({4, 4}, {1, -2}, 1, 1.5f), 3 * 1.5f + 3);
    EXPECT_FLOAT_EQ(CoordTools::BoulevardDistance({2, 2}, {2, 2}, 1, 1.5f), 0);
    EXPECT_EQ(CoordTools::ManhattanDistance({4, 4}, {1, -2}), 9);
}

TEST(CoordTools, NeighboursStayInsideBounds) {
    using V = std::vector<Coord>;
    // The upper bound is itself a valid cell, and results are ordered by x, then y.
    EXPECT_EQ(CoordTools::getneighbours({0, 0}, {16, 10}, false), (V{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(CoordTools::getneighbours({5, 5}, {16, 10}, false),
              (V{{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}));
    EXPECT_EQ(CoordTools::getneighbours({5, 5}, {16, 10}, true), (V{{4, 5}, {5, 4}, {5, 6}, {6, 5}}));
    EXPECT_EQ(CoordTools::getneighbours({16, 10}, {16, 10}, true), (V{{15, 10}, {16, 9}}));
}

TEST(CoordTools, OrthoAndBytePacking) {
    // Sharing a column or a row is enough, at whatever distance.
    EXPECT_TRUE(CoordTools::IsOrtho({3, 1}, {3, 9}));
    EXPECT_TRUE(CoordTools::IsOrtho({2, 9}, {3, 9}));
    EXPECT_FALSE(CoordTools::IsOrtho({2, 8}, {3, 9}));
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            EXPECT_EQ(CoordTools::ByteToCoord(CoordTools::CoordToByte({x, y})), Coord(x, y));
    // The column fills the high four bits: 2 * 16 + 5 = 37, so both coordinates must stay within 0
    // to 15.
    EXPECT_EQ(CoordTools::CoordToByte({2, 5}), 37);
}
