#pragma once
// A map at every cap of MapCaps: the most bases, spawn squares, blocks, pipes, fuel nodes, zones,
// shops and volumes a map may hold, on the largest field, laid out as a two-team match (team 1 on
// the left edge, team 2 on the right) so that it can be played. Used by the cap tests, the cap
// benchmark and the fuzz seeds.

#include <set>
#include <utility>

#include "maps/MapCaps.h"
#include "maps/MapData.h"

namespace testsupport {

inline MapData CappedMap() {
    constexpr int side = MapCaps::MaxFieldSide;
    constexpr int tile = 16;  // 8 x 8 volumes of 16 x 16 cells fill the field
    MapData map;
    map.Name = "Capped";
    map.Custom = true;
    for (int x = 0; x < side; x += tile)
        for (int y = 0; y < side; y += tile)
            if (map.Volumes.size() < MapCaps::MaxVolumes) map.Volumes.push_back({CoordRect({x, y}, {tile, tile})});

    std::set<std::pair<int, int>> used;
    auto take = [&](int x, int y) { return used.insert({x, y}).second; };
    for (int i = 0; i < static_cast<int>(MapCaps::MaxBases); ++i) {
        const bool left = i % 2 == 0;
        const int y = 4 + 8 * (i / 2);
        map.SpawnPoints.emplace_back(Coord(left ? -1 : side, y), left ? 1 : 2, left ? Direction::Right : Direction::Left,
                                     left ? LeftRight::Left : LeftRight::Right, i);
    }
    for (int i = 0; i < static_cast<int>(MapCaps::MaxSpawnSquares); ++i) {
        const bool left = i % 2 == 0;
        MapSpawnSquareData square;
        square.P = {left ? 0 : side - 1, 2 * (i / 2)};
        square.T = left ? 1 : 2;
        square.O = i / 2;
        square.LR = left ? LeftRight::Left : LeftRight::Right;
        take(square.P.x, square.P.y);
        map.SpawnSquares.push_back(square);
    }
    for (int i = 0; map.FuelNodes.size() < MapCaps::MaxFuelNodes; ++i) {
        const int x = 2 + 4 * (i % 32), y = 2 + 4 * (i / 32);
        take(x, y);
        map.FuelNodes.emplace_back(engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0),
                                   static_cast<DamageType>(i % 3));
    }
    for (int i = 0; map.Pipes.size() < MapCaps::MaxPipes; ++i) {
        MapPipeSegmentData pipe;
        pipe.Pos = {1 + 2 * (i % 64), 3 + 4 * (i / 64)};
        pipe.T = i % 2 == 0 ? 1 : 2;
        take(pipe.Pos.x, pipe.Pos.y);
        map.Pipes.push_back(pipe);
    }
    // Blocks fill free cells row by row, leaving the edge columns free for the players.
    for (int y = 0; y < side && map.RotBlocks.size() < MapCaps::MaxBlocks; ++y) {
        for (int x = 1; x + 1 < side && map.RotBlocks.size() < MapCaps::MaxBlocks; ++x) {
            if (!take(x, y)) continue;
            if (map.MapBlocks.size() < MapCaps::MaxBlocks) {
                map.MapBlocks.emplace_back(Coord(x, y), (x + y) % 3 == 0 ? Things::WeakWall : Things::Wall);
            } else {
                MapBlockFacing facing(Coord(x, y), Things::Wall);
                facing.NF = static_cast<Direction>((x + y) % 4);
                map.RotBlocks.push_back(facing);
            }
        }
    }
    for (int i = 0; map.Shops.size() < MapCaps::MaxShops; ++i)
        map.Shops.emplace_back(Coord(i % 2 == 0 ? -3 : side + 2, 2 * (i / 2)), Things::IndieShop);
    for (int i = 0; map.ExZones.size() < MapCaps::MaxZones; ++i) {
        MapExclusionZoneData zone;
        zone.Vol = CoordRect({0, side + 2 + i}, {side, 1});
        map.ExZones.push_back(zone);
    }
    for (int i = 0; map.Triggers.size() < MapCaps::MaxZones; ++i) {
        MapTriggerData trigger;
        trigger.Vol = CoordRect({0, side + 80 + i}, {side, 1});
        map.Triggers.push_back(trigger);
    }
    return map;
}

}  // namespace testsupport
