/*
 * Measures distances between cells and lists the cells around one, using nothing but the
 * arguments.
 */
#include "core/CoordTools.h"

#include <cstdlib>

namespace {
// Equal inputs give -1, so the caller must rule out equality first or it would step away from its
// target.
int StepToward(int from, int to) {
    return from < to ? 1 : -1;
}
}  // namespace

// From (0, 0) to (3, 1) the walk takes one diagonal step and then two straight ones, so costs of 1
// and 1.5 add up to 3.5. Equal cells cost 0.
float CoordTools::BoulevardDistance(Coord from, Coord to, float straightCost, float diagonalCost) {
    float total = 0;
    Coord at = from;
    while (at != to) {
        if (at.x == to.x) {
            at.y += StepToward(at.y, to.y);
            total += straightCost;
        } else if (at.y == to.y) {
            at.x += StepToward(at.x, to.x);
            total += straightCost;
        } else {
            at.x += StepToward(at.x, to.x);
            at.y += StepToward(at.y, to.y);
            total += diagonalCost;
        }
    }
    return total;
}

int CoordTools::ManhattanDistance(Coord one, Coord other) {
    return std::abs(other.x - one.x) + std::abs(other.y - one.y);
}

std::vector<Coord> CoordTools::getneighbours(Coord position, Coord Max, bool ortho) {
    std::vector<Coord> found;
    auto consider = [&](int cx, int cy) {
        // Max is itself a permitted cell, not a count: a grid 10 columns wide needs Max.x 9.
        if (cx >= 0 && cx <= Max.x && cy >= 0 && cy <= Max.y) found.push_back({cx, cy});
    };
    const int x = position.x, y = position.y;
    if (ortho) {
        consider(x - 1, y);
        consider(x, y - 1);
        consider(x, y + 1);
        consider(x + 1, y);
        return found;
    }
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy)
            if (cx != x || cy != y) consider(cx, cy);
    return found;
}
