#pragma once
// The cells and sizes a map may hold: every cell, and every rectangle's whole extent, lies within
// the distance of the origin that the in-match messages carry (so each stays far from int
// overflow when moved, grown or mirrored), and a zone grows by no more than that per side.

#include <string>

#include "maps/MapData.h"

struct MapBounds {
    MapBounds() = delete;

    // The first cell, rectangle or growth of the record out of bounds, named with its list and
    // index ("MapBlocks[3]: cell (2147483647, 0) outside -4096..4096"), or empty when all are in.
    static std::string FindFault(const MapData& map);
};
