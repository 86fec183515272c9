/*
 * Checks the integer cell type: rounding from world points, arithmetic, neighbours, mirroring,
 * hashing and random choice. Code elsewhere may depend on the rounding rule and the neighbour
 * order, so both are fixed here by exact values.
 */
#include "core/Coord.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/Random.h"

TEST(Coord, WorldPointsRoundHalvesToEven) {
    struct Case {
        engine::Vector3 point;
        Coord cell;
    };
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 gives -2 while -0.5
    // gives 0.
    const Case cases[] = {{{2.5f, 3.5f, 9}, {2, 4}},
                          {{-0.5f, 0.5f, 0}, {0, 0}},
                          {{-1.5f, -2.49f, 0}, {-2, -2}},
                          {{7.51f, 0.49f, 0}, {8, 0}}};
    for (const Case& c : cases) EXPECT_EQ(Coord(c.point), c.cell) << c.point.x << "," << c.point.y;
}

TEST(Coord, Arithmetic) {
    const Coord a{7, -3}, b{2, 5};
    EXPECT_EQ(a + b, Coord(9, 2));
    EXPECT_EQ(a - b, Coord(5, -8));
    EXPECT_EQ(a * 3, Coord(21, -9));
    EXPECT_EQ(a * b, Coord(14, -15));
    EXPECT_EQ(a / 2, Coord(3, -1));  // truncates toward zero
    EXPECT_EQ(a / b, Coord(3, 0));
    EXPECT_EQ(a.ManhattanDist(), 10);
    EXPECT_EQ(a.Swap(), Coord(-3, 7));
    EXPECT_EQ(a.Swap(false), a);
    EXPECT_EQ(Coord(3, -1).ToString(), "3 -1");
    EXPECT_EQ(a.ToVec3(-2), engine::Vector3(7, -3, -2));
}

TEST(Coord, NeighboursInFixedOrder) {
    const auto n = Coord(4, 6).VonNeumann();
    // Right, left, up, down; a search that breaks ties by order changes its paths if this changes.
    EXPECT_EQ(n[0], Coord(5, 6));
    EXPECT_EQ(n[1], Coord(3, 6));
    EXPECT_EQ(n[2], Coord(4, 7));
    EXPECT_EQ(n[3], Coord(4, 5));
}

TEST(Coord, MirrorsAboutColumnAndBack) {
    const int mirror = 8;
    for (Coord c : {Coord(2, 5), Coord(8, 3), Coord(-4, 0), Coord(16, 10)}) {
        Coord m = c;
        m.MirrorX(mirror);
        // Column x lands on 2 * 8 - x, so 8 stays put and -4 goes to 20.
        EXPECT_EQ(m, Coord(16 - c.x, c.y));
        EXPECT_EQ(m, c.GetMirrorX(mirror, true));
        m.MirrorX(mirror);
        EXPECT_EQ(m, c);
    }
    EXPECT_EQ(Coord(2, 5).GetMirrorX(mirror, false), Coord(2, 5));
}

TEST(Coord, NullIsNoArenaCellAndHashesFollowEquality) {
    EXPECT_EQ(Coord::Null, Coord(1024, 1024));
    std::unordered_set<Coord> cells;
    for (int x = -20; x <= 20; ++x)
        for (int y = -20; y <= 20; ++y) cells.insert({x, y});
    // 41 values per axis, all distinct, so no two different cells may compare equal.
    EXPECT_EQ(cells.size(), 41u * 41u);
    EXPECT_FALSE(cells.contains(Coord::Null));
    EXPECT_EQ(std::hash<Coord>()(Coord(3, 4)), std::hash<Coord>()(Coord(3, 4)));
}

TEST(Coord, RandomCellsCoverBothEnds) {
    // A fixed seed makes the draws below repeatable.
    engine::Random::InitState(7);
    EXPECT_EQ(Coord::Random(3, 3, 7, 7), Coord(3, 7));
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const Coord c = Coord::Random(0, 1, 0, 0);
        // Both bounds are inclusive: a range from 0 to 1 must yield each of them.
        ASSERT_TRUE(c.x == 0 || c.x == 1);
        sawLow |= c.x == 0;
        sawHigh |= c.x == 1;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}
