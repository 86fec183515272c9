#pragma once
// The four facings of the grid and the two sides of the arena; the numbers are the stored and
// transmitted values.

enum class Direction : int { Up = 0, Down = 1, Left = 2, Right = 3 };

enum class Orientation : int { Vertical = 0, Horizontal = 1 };

// The side of the arena a player, team, base or spawn square belongs to.
enum class LeftRight : int { Left = 0, Right = 1 };

// True for the four values of the enumeration; anything read from files or peers is checked with it.
constexpr bool IsValidDirection(int value) {
    return value >= 0 && value <= 3;
}
constexpr bool IsValidLeftRight(int value) {
    return value == 0 || value == 1;
}
