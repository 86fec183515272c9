#pragma once
// Distances, neighbour lists and the one-byte packing of small cells.

#include <cstdint>
#include <vector>

#include "core/Coord.h"

struct CoordTools {
    CoordTools() = delete;

    // Walks one step at a time (diagonal while both axes differ) and sums the step costs.
    static float BoulevardDistance(Coord from, Coord to, float straightCost, float diagonalCost);
    static int ManhattanDistance(Coord one, Coord other);
    // Neighbours inside columns 0..Max.x and rows 0..Max.y: by column x-1, x, x+1, each row upward.
    // With ortho only (x-1, y), (x, y-1), (x, y+1), (x+1, y).
    static std::vector<Coord> getneighbours(Coord position, Coord Max, bool ortho);
    static bool IsOrtho(Coord one, Coord two) { return IsOrtho(one.x, one.y, two.x, two.y); }
    static bool IsOrtho(int x1, int y1, int x2, int y2) { return x1 == x2 || y1 == y2; }
    // x * 16 + y in a byte; meant for cells with both components in 0..15.
    static std::uint8_t CoordToByte(Coord cord) { return static_cast<std::uint8_t>(cord.x * 16 + cord.y); }
    static Coord ByteToCoord(std::uint8_t input) { return {input >> 4, input & 15}; }
};
