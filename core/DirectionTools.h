#pragma once
// Conversions between facings, unit steps, sides and angles. Values outside an enumeration are
// answered as each function says, never undefined.

#include "core/Coord.h"
#include "core/Direction.h"
#include "engine/Mathf.h"

struct DirectionTools {
    DirectionTools() = delete;

    // Up<->Down, Left<->Right; other values give Up.
    static Direction Reverse(Direction dir);
    static Direction Reverse(Direction dir, bool doreverse) { return doreverse ? Reverse(dir) : dir; }
    // Left gives Right; Right and anything else give Left.
    static LeftRight Reverse(LeftRight dir) {
        return dir == LeftRight::Left ? LeftRight::Right : LeftRight::Left;
    }
    // The mirrored side's facing: Left<->Right, Up and Down unchanged.
    static Direction ReverseX(Direction dir, bool doreverse);
    // Other values give Up.
    static Direction Rotate90Clock(Direction dir);
    static Direction Rotate90AntiClock(Direction dir);
    // Up and Down are Vertical, everything else Horizontal.
    static Orientation DirToOr(Direction dir);
    static Orientation SwapOrientation(Orientation orientation);
    // The unit step; other values give (0, 0).
    static Coord DirToCoord(Direction dir);
    // x wins over y; (0, 0) gives Down.
    static Direction CoordToDir(Coord cord);
    static Direction LeftRightToDirection(LeftRight lr) {
        return lr == LeftRight::Left ? Direction::Left : Direction::Right;
    }
    // Degrees measured from Left, Up negative: Up -90, Down 90, Left 0, Right 180; others 0.
    static float DirectionToRotation(Direction dir);
    // Euler angles of a turn about z measured from Right, Up positive: Up 90, Down -90, Left 180, else 0.
    static engine::Vector3 RotationFromDirection(Direction dir);
};
