/*
 * Maps facings to opposites, quarter turns, orientations, unit steps and angles, with no shared
 * state. The switches name the four facings and are followed by a return, so a number cast from
 * outside the enumeration still gets a defined answer. The two angle functions use different zero
 * directions and are not interchangeable.
 */
#include "core/DirectionTools.h"

Direction DirectionTools::Reverse(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
    }
    return Direction::Up;
}

// Applying it twice with the same flag restores the facing, so it can also undo a mirroring.
Direction DirectionTools::ReverseX(Direction dir, bool doreverse) {
    if (!doreverse) return dir;
    if (dir == Direction::Left) return Direction::Right;
    if (dir == Direction::Right) return Direction::Left;
    return dir;
}

// Up, Right, Down, Left and back to Up; for these four, Rotate90AntiClock is the exact inverse.
Direction DirectionTools::Rotate90Clock(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return Direction::Right;
        case Direction::Right:
            return Direction::Down;
        case Direction::Down:
            return Direction::Left;
        case Direction::Left:
            return Direction::Up;
    }
    return Direction::Up;
}

Direction DirectionTools::Rotate90AntiClock(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return Direction::Left;
        case Direction::Left:
            return Direction::Down;
        case Direction::Down:
            return Direction::Right;
        case Direction::Right:
            return Direction::Up;
    }
    return Direction::Up;
}

Orientation DirectionTools::DirToOr(Direction dir) {
    return dir == Direction::Up || dir == Direction::Down ? Orientation::Vertical : Orientation::Horizontal;
}

// A value outside the enumeration becomes Horizontal, so swapping it twice gives Vertical instead
// of the starting value.
Orientation DirectionTools::SwapOrientation(Orientation orientation) {
    return orientation == Orientation::Vertical     ? Orientation::Horizontal
           : orientation == Orientation::Horizontal ? Orientation::Vertical
                                                    : Orientation::Horizontal;
}

Coord DirectionTools::DirToCoord(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return {0, 1};
        case Direction::Down:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
    }
    return {0, 0};
}

// Only the signs count and x is tested first: (-3, 5) gives Left. For the unit steps of DirToCoord
// this returns the original facing.
Direction DirectionTools::CoordToDir(Coord cord) {
    if (cord.x != 0) return cord.x > 0 ? Direction::Right : Direction::Left;
    return cord.y >= 1 ? Direction::Up : Direction::Down;
}

// For the four facings this is half a turn away from the z angle of RotationFromDirection: Up is
// -90 here and 90 there, Left 0 here and 180 there.
float DirectionTools::DirectionToRotation(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return -90;
        case Direction::Down:
            return 90;
        case Direction::Left:
            return 0;
        case Direction::Right:
            return 180;
    }
    return 0;
}

engine::Vector3 DirectionTools::RotationFromDirection(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return {0, 0, 90};
        case Direction::Down:
            return {0, 0, -90};
        case Direction::Left:
            return {0, 0, 180};
        case Direction::Right:
            // Right needs no turn, so it shares the zero rotation returned for values outside the
            // enumeration.
            break;
    }
    return {0, 0, 0};
}
