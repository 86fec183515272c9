#pragma once
// A map record moved by whole cells: every cell, volume, zone and trigger of every list.

#include "core/Coord.h"

class MapData;

struct MapShift {
    MapShift() = delete;

    static MapData Moved(const MapData& map, Coord by);
};
