/*
 * Checks the direction helpers against one table with a row per direction, then the conversions
 * from steps, sides and orientations. Values outside the enums are included on purpose, so what
 * each helper falls back to is part of the fixed behaviour.
 */
#include "core/DirectionTools.h"

#include <gtest/gtest.h>

namespace {
// Matches none of the four directions and so reaches the fallback of each helper.
const Direction Bogus = static_cast<Direction>(7);
}

TEST(DirectionTools, PerDirectionTable) {
    // One row holds the expected answer of each helper for a single direction.
    struct Row {
        Direction dir, reverse, mirroredX, clockwise, anticlockwise;
        Orientation orientation;
        Coord step;
        float rotation, rotationFromRight;
    };
    using D = Direction;
    // The two rotations differ by half a turn because one is zero facing Left and the other zero
    // facing Right: Up is -90 in the first and 90 in the second. The last row shows that the
    // fallbacks are not uniform: reversing or turning gives Up, while mirroring leaves the value
    // alone.
    const Row rows[] = {
        {D::Up, D::Down, D::Up, D::Right, D::Left, Orientation::Vertical, {0, 1}, -90, 90},
        {D::Down, D::Up, D::Down, D::Left, D::Right, Orientation::Vertical, {0, -1}, 90, -90},
        {D::Left, D::Right, D::Right, D::Up, D::Down, Orientation::Horizontal, {-1, 0}, 0, 180},
        {D::Right, D::Left, D::Left, D::Down, D::Up, Orientation::Horizontal, {1, 0}, 180, 0},
        {Bogus, D::Up, Bogus, D::Up, D::Up, Orientation::Horizontal, {0, 0}, 0, 0},
    };
    for (const Row& r : rows) {
        // Adds the direction's number to a failure, since the checks below share their lines
        // between rows.
        SCOPED_TRACE(static_cast<int>(r.dir));
        EXPECT_EQ(DirectionTools::Reverse(r.dir), r.reverse);
        EXPECT_EQ(DirectionTools::Reverse(r.dir, false), r.dir);
        EXPECT_EQ(DirectionTools::ReverseX(r.dir, true), r.mirroredX);
        EXPECT_EQ(DirectionTools::ReverseX(r.dir, false), r.dir);
        EXPECT_EQ(DirectionTools::Rotate90Clock(r.dir), r.clockwise);
        EXPECT_EQ(DirectionTools::Rotate90AntiClock(r.dir), r.anticlockwise);
        EXPECT_EQ(DirectionTools::DirToOr(r.dir), r.orientation);
        EXPECT_EQ(DirectionTools::DirToCoord(r.dir), r.step);
        EXPECT_EQ(DirectionTools::DirectionToRotation(r.dir), r.rotation);
        EXPECT_EQ(DirectionTools::RotationFromDirection(r.dir).z, r.rotationFromRight);
    }
}

TEST(DirectionTools, StepsBackToDirections) {
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
        EXPECT_EQ(DirectionTools::CoordToDir(DirectionTools::DirToCoord(d)), d);
    // No step at all still yields a direction, so callers who care must test for zero first.
    EXPECT_EQ(DirectionTools::CoordToDir({0, 0}), Direction::Down);
    // The sign of x decides before y is looked at, even when y is the longer part.
    EXPECT_EQ(DirectionTools::CoordToDir({-2, 5}), Direction::Left);
    EXPECT_EQ(DirectionTools::CoordToDir({0, 3}), Direction::Up);
}

TEST(DirectionTools, SidesAndOrientations) {
    EXPECT_EQ(DirectionTools::Reverse(LeftRight::Left), LeftRight::Right);
    EXPECT_EQ(DirectionTools::Reverse(LeftRight::Right), LeftRight::Left);
    // An unknown side behaves like Right here and in the conversion below: reversed it is Left,
    // converted it is Right.
    EXPECT_EQ(DirectionTools::Reverse(static_cast<LeftRight>(5)), LeftRight::Left);
    EXPECT_EQ(DirectionTools::LeftRightToDirection(LeftRight::Left), Direction::Left);
    EXPECT_EQ(DirectionTools::LeftRightToDirection(static_cast<LeftRight>(5)), Direction::Right);
    EXPECT_EQ(DirectionTools::SwapOrientation(Orientation::Vertical), Orientation::Horizontal);
    EXPECT_EQ(DirectionTools::SwapOrientation(Orientation::Horizontal), Orientation::Vertical);
    EXPECT_EQ(DirectionTools::SwapOrientation(static_cast<Orientation>(9)), Orientation::Horizontal);
}
