#pragma once
// A player spawn square of the map (list SpawnSquares): the lobby's seats.

#include "core/Coord.h"
#include "core/Direction.h"

struct MapSpawnSquareData {
    Coord P{0, 0};
    int T = 0;  // team
    int O = 0;  // order of the square within its team
    LeftRight LR = LeftRight::Left;
};
