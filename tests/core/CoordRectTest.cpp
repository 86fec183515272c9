/*
 * Checks the integer cell rectangle: how its size is clamped, where its corners lie, what it
 * contains, overlaps and mirrors to, and how it converts to and from a transform. A rectangle is a
 * lowest cell plus a size in cells, so its highest cell is position + size - 1. Cells are centred
 * on whole coordinates, which puts the outer edges half a unit beyond the outermost cells in world
 * space. Tests with many inputs keep them in a local table and print the failing rectangle or
 * cell.
 */
#include "core/CoordRect.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/Transform.h"
#include "engine/World.h"

TEST(CoordRect, SizeIsAtLeastOneCell) {
    // The constructor raises each axis of the size to at least 1 on its own, so 0 and -3 both
    // become 1.
    EXPECT_EQ(CoordRect({4, 4}, {0, -3}).Size, Coord(1, 1));
    EXPECT_EQ(CoordRect::Zero, CoordRect(Coord::Zero, Coord::Zero));
    // A negative amount shrinks from both sides: the position moves to 0 + 5 and the size would be
    // 3 - 10 = -7, which is clamped to 1.
    const CoordRect shrunk = CoordRect({0, 0}, {3, 3}).ExpandContract({-5, -5});
    EXPECT_EQ(shrunk, CoordRect({5, 5}, {1, 1}));
    // The amount counts once per side: position (2-1, 2-2), size (3+2, 1+4).
    EXPECT_EQ(CoordRect({2, 2}, {3, 1}).ExpandContract({1, 2}), CoordRect({1, 0}, {5, 5}));
}

TEST(CoordRect, CornersOfDefaultArena) {
    const CoordRect arena({1, 0}, {15, 11});
    // The far corner is inclusive: 1 + 15 - 1 = 15 across and 0 + 11 - 1 = 10 up.
    EXPECT_EQ(arena.XMax(), 15);
    EXPECT_EQ(arena.YMax(), 10);
    EXPECT_EQ(arena.MaxCorner(), Coord(15, 10));
    EXPECT_EQ(arena.TopLeftCorner(), Coord(1, 10));
    EXPECT_EQ(arena.BottomRight(), Coord(15, 0));
    EXPECT_EQ(arena.TopRightPlusOne(), Coord(16, 11));
    // The centre is the middle of the covered cells, (1+15)/2 and (0+10)/2, and z is passed
    // through.
    EXPECT_EQ(arena.Centre(-1), engine::Vector3(8, 5, -1));
    EXPECT_EQ(arena.ToString(), "1 0 15 11");
}

TEST(CoordRect, ContainsCellsAndWorldPoints) {
    const CoordRect arena({1, 0}, {15, 11});
    struct Case {
        Coord cell;
        bool inside;
    };
    for (const Case& c : {Case{{15, 10}, true}, Case{{16, 10}, false}, Case{{1, 0}, true},
                          Case{{0, 5}, false}, Case{{5, -1}, false}, Case{{5, 11}, false}})
        EXPECT_EQ(arena.Contains(c.cell), c.inside) << c.cell.ToString();
    // World points on the outer edge count as inside.
    EXPECT_TRUE(arena.Contains(engine::Vector3(15.5f, 10.5f, 3)));
    EXPECT_TRUE(arena.Contains(engine::Vector3(0.5f, -0.5f, 0)));
    EXPECT_FALSE(arena.Contains(engine::Vector3(15.51f, 5, 0)));
}

TEST(CoordRect, OverlapTable) {
    // Covers cells 0 and 1 on both axes, so a neighbour starting at 2 touches it without sharing a
    // cell.
    const CoordRect a({0, 0}, {2, 2});
    struct Case {
        CoordRect other;
        bool overlaps;
    };
    const Case cases[] = {{{{2, 0}, {2, 2}}, false},   // touching edge
                          {{{1, 1}, {2, 2}}, true},    // sharing one cell
                          {{{0, 2}, {2, 2}}, false},   // touching top
                          {{{-3, -3}, {9, 9}}, true},  // covering
                          {{{-1, -1}, {1, 1}}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(a.Overlaps(c.other), c.overlaps) << c.other.ToString();
        // Overlap has to give the same answer whichever rectangle is asked.
        EXPECT_EQ(c.other.Overlaps(a), c.overlaps) << c.other.ToString();
    }
}

TEST(CoordRect, MirroringTable) {
    struct Case {
        CoordRect rect;
        CoordRect mirrored;
    };
    // Mirroring swaps the sides, so the new position comes from the old right edge: columns 1 to 3
    // about column 8 become 13 to 15, and 16 - 3 = 13 is the new left one.
    const Case cases[] = {{{{1, 0}, {3, 2}}, {{13, 0}, {3, 2}}},
                          {{{1, 0}, {15, 11}}, {{1, 0}, {15, 11}}},
                          {{{8, 4}, {1, 1}}, {{8, 4}, {1, 1}}},
                          {{{0, 5}, {1, 1}}, {{16, 5}, {1, 1}}}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.GetMirrorX(8), c.mirrored) << c.rect.ToString();
        CoordRect twice = c.rect;
        twice.MirrorX(8);
        twice.MirrorX(8);
        EXPECT_EQ(twice, c.rect);
    }
}

TEST(CoordRect, MirroringKeepsAZeroSizeAsItIs) {
    CoordRect off;  // a zone switched off in its file: size 0 set field by field
    off.Position = {3, 2};
    off.Size = {0, 0};
    // The clamping constructor would turn this size into 1 by 1, so mirroring has to carry the
    // size over untouched.
    const CoordRect mirrored = off.GetMirrorX(8);
    EXPECT_EQ(mirrored.Size, Coord(0, 0));
    EXPECT_EQ(mirrored.GetMirrorX(8), off);
}

TEST(CoordRect, ListsColumnsOuterRowsInner) {
    const std::vector<Coord> cells = CoordRect({2, 5}, {2, 3}).ListAllCoords();
    const std::vector<Coord> expected{{2, 5}, {2, 6}, {2, 7}, {3, 5}, {3, 6}, {3, 7}};
    EXPECT_EQ(cells, expected);
}

TEST(CoordRect, BoundsFromMany) {
    // Both ends are counted: x runs from -1 to 5, which is 7 columns, and y from 4 to 7, which is
    // 4 rows.
    EXPECT_EQ(CoordRect::BoundsFromMany(std::vector<Coord>{{3, 4}, {-1, 7}, {5, 5}}),
              CoordRect({-1, 4}, {7, 4}));
    EXPECT_EQ(CoordRect::BoundsFromMany(std::vector<CoordRect>{{{1, 0}, {3, 2}}, {{10, 8}, {2, 2}}}),
              CoordRect({1, 0}, {11, 10}));
    // With no input the position stays at INT_MAX and the size is 1 by 1, so the size alone does
    // not tell a caller that the list was empty.
    const CoordRect none = CoordRect::BoundsFromMany(std::vector<CoordRect>{});
    EXPECT_EQ(none.Position, Coord(INT_MAX, INT_MAX));
    EXPECT_EQ(none.Size, Coord(1, 1));
}

TEST(CoordRect, CornerPointsOnOuterEdges) {
    const auto corners = CoordRect({1, 0}, {3, 2}).GetCornersVec3();
    ASSERT_EQ(corners.size(), 4u);
    // Corners run counterclockwise from the bottom left, each half a unit outside the outer cells.
    EXPECT_EQ(corners[0], engine::Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(corners[1], engine::Vector3(3.5f, -0.5f, 0));
    EXPECT_EQ(corners[2], engine::Vector3(3.5f, 1.5f, 0));
    EXPECT_EQ(corners[3], engine::Vector3(0.5f, 1.5f, 0));
}

TEST(CoordRect, ObjectsCoverTheirRectangle) {
    engine::World world;
    engine::Transform& t = world.CreateGameObject("volume")->transform();
    t.SetPosition({0, 0, 4});
    for (const CoordRect rect :
         {CoordRect({1, 0}, {15, 11}), CoordRect({-3, 2}, {2, 4}), CoordRect({5, 5}, {1, 1})}) {
        rect.SetTransFormToThis(t);
        // Fitting the transform to a rectangle must leave its depth alone.
        EXPECT_EQ(t.position().z, 4);
        EXPECT_EQ(CoordRect::FromTransform(t), rect) << rect.ToString();
    }
    t.SetLocalScale({0, 2, 1});  // an object's rectangle is not clamped
    EXPECT_EQ(CoordRect::FromTransform(t).Size, Coord(0, 2));
}
