/*
 * Gives grid positions a distance from the origin, a text form and a random draw.
 */
#include "core/Coord.h"

#include <cstdlib>

#include "engine/Random.h"

int Coord::ManhattanDist() const {
    return std::abs(x) + std::abs(y);
}

std::string Coord::ToString() const {
    return std::to_string(x) + " " + std::to_string(y);
}

Coord Coord::Random(int xmin, int xmax, int ymin, int ymax) {
    // The + 1 lets xmax itself be drawn, with Range leaving out its upper end. Drawing x before y
    // keeps a seeded run repeatable.
    const int rx = engine::Random::Sim().Range(xmin, xmax + 1);
    const int ry = engine::Random::Sim().Range(ymin, ymax + 1);
    return {rx, ry};
}
