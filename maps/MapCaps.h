#pragma once
// What a map may hold, bounded by what the game can play rather than by what the file formats can
// carry: a number of records per kind and a largest playing field, each several times what the
// largest built-in, tutorial and generated maps use (those fit in 19 x 11 cells with 2 bases, 6
// spawn squares, 40 pipe segments and a few dozen blocks). A map at every cap still builds and
// plays a frame in far less than a frame's time (bench/MapCapsBench.cpp).

#include <cstddef>
#include <string>

#include "maps/MapData.h"

struct MapCaps {
    MapCaps() = delete;

    static constexpr std::size_t MaxBases = 16;
    static constexpr std::size_t MaxSpawnSquares = 64;
    static constexpr std::size_t MaxBlocks = 512;  // MapBlocks and RotBlocks, each
    static constexpr std::size_t MaxPipes = 512;
    static constexpr std::size_t MaxFuelNodes = 256;
    static constexpr std::size_t MaxZones = 64;  // ExZones and Triggers, each
    static constexpr std::size_t MaxShops = 64;
    static constexpr std::size_t MaxVolumes = 64;
    // Every volume, trigger and zone (grown to its largest) fits in this many cells per side, and
    // so does the box around all the volumes: the field the players and computer players scan.
    static constexpr int MaxFieldSide = 128;

    // The first cap the map goes over, named ("SpawnPoints: 17 bases, more than the 16 a map may
    // hold"), or empty when it is within every cap.
    static std::string FindFault(const MapData& map);
};
