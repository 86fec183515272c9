#pragma once
// A pipe segment of the map (list Pipes of a map). Team 1001 makes a universal pipe that every team
// uses. Dcon holds one letter per direction the segment does NOT connect in: "U", "D", "L", "R".

#include <string>
#include <vector>

#include "core/Coord.h"
#include "core/Direction.h"

struct MapPipeSegmentData {
    Coord Pos{0, 0};
    int T = 0;
    std::string Dcon;

    // One direction per letter of Dcon, in letter order; other characters are skipped.
    std::vector<Direction> GetDontConnections() const;
    // Dcon from the directions in list order; values outside the four add nothing.
    void SetDontConnections(const std::vector<Direction>& dontconnects);

    MapPipeSegmentData Copy() const { return *this; }
    // Same team and the same letters; positions are not compared.
    bool HasSameAttributes(const MapPipeSegmentData& other) const {
        return T == other.T && Dcon == other.Dcon;
    }
};
