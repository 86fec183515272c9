/*
 * Checks the standard parts that MapLoader adds to a map: pipes, bases, spawn squares, exclusion
 * zones and corner walls. The first tests look at each default list by itself, and the later ones
 * run AddDefaults on whole maps to see what is added and what is left alone. The outcome depends
 * on the map type, the kind of match, the record's Custom flag and what the map already holds.
 */
#include <gtest/gtest.h>

#include "maps/DefaultMapData.h"
#include "maps/MapLoader.h"
#include "maps/MapSerializer.h"

namespace {

const SpecialMatchType Local = static_cast<SpecialMatchType>(3);
const SpecialMatchType GuidedTutorial = static_cast<SpecialMatchType>(5);

TEST(MapLoaderDefaults, PipesRunOutsideTheDefaultAreaAndMirrorForTeamTwo) {
    std::vector<MapPipeSegmentData> pipes = MapLoader::GetDefaultPipes();
    ASSERT_EQ(pipes.size(), 40u);
    struct Expected {
        std::size_t index;
        Coord cell;
        int team;
        const char* dcon;
    };
    // Picks the ends, the corners and some straight pieces. Entry n + 20 is the team 2 image of
    // entry n: x becomes 16 - x and L and R change places, so entry 4 at (-2, -1) "LD" gives entry
    // 24 at (18, -1) "RD". Straight pieces keep "LR" and "UD".
    const Expected table[] = {
        {0, {-2, 3}, 1, "LR"},   {3, {-2, 0}, 1, "LR"},   {4, {-2, -1}, 1, "LD"},  {5, {-1, -1}, 1, "UD"},
        {9, {3, -1}, 1, "DR"},   {10, {-2, 7}, 1, "LR"},  {14, {-2, 11}, 1, "LU"}, {19, {3, 11}, 1, "UR"},
        {20, {18, 3}, 2, "LR"},  {24, {18, -1}, 2, "RD"}, {25, {17, -1}, 2, "UD"}, {28, {14, -1}, 2, "UD"},
        {29, {13, -1}, 2, "DL"}, {34, {18, 11}, 2, "RU"}, {39, {13, 11}, 2, "UL"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(pipes[e.index].Pos, e.cell);
        EXPECT_EQ(pipes[e.index].T, e.team);
        EXPECT_EQ(pipes[e.index].Dcon, e.dcon);
    }
}

TEST(MapLoaderDefaults, BasesSpawnsZonesAndCornerWalls) {
    std::vector<MapBase> bases = MapLoader::GetDefaultBases();
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[1].Wall, Coord(16, 5));
    EXPECT_EQ(bases[1].Face, Direction::Left);
    EXPECT_EQ(bases[1].O, 1);
    EXPECT_EQ(bases[1].NE, 15);

    std::vector<MapSpawnSquareData> spawns = MapLoader::GetDefaultSpawns();
    ASSERT_EQ(spawns.size(), 6u);
    EXPECT_EQ(spawns[2].P, Coord(2, 8));
    EXPECT_EQ(spawns[2].O, 3);
    // The right side starts at index 3, and (14, 5) is the image of (2, 5) across x = 8.
    EXPECT_EQ(spawns[3].P, Coord(14, 5));
    EXPECT_EQ(spawns[3].LR, LeftRight::Right);

    std::vector<MapExclusionZoneData> zones = MapLoader::GetDefaultExclusionZones();
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[1].Vol, CoordRect({12, -4}, {13, 19}));
    EXPECT_EQ(zones[1].G, -2);
    EXPECT_EQ(zones[1].GT, 60.0f);
    std::vector<MapExclusionZoneData> guided = MapLoader::GetContuteExclusionZones();
    ASSERT_EQ(guided.size(), 1u);
    EXPECT_EQ(guided[0].T, 2);
    // The second pair is a size, not a corner. This zone starts one column further left than the
    // default one and is one wider, so both end at the same column: 11 + 14 = 12 + 13.
    EXPECT_EQ(guided[0].Vol, CoordRect({11, -4}, {14, 19}));

    std::vector<MapBlock> walls = MapLoader::GetDefaultBlocks();
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_EQ(walls[3].GetPosition(), Coord(13, 10));
    EXPECT_EQ(walls[3].Tm, 2);
    EXPECT_EQ(walls[3].T, Things::Wall);
}

TEST(MapLoaderDefaults, BuiltInMapsGetEveryDefault) {
    // The MatchMapData is a temporary, but the shared pointer taken from it keeps the map alive.
    std::shared_ptr<MapData> map =
        DefaultMapData::MatchMapDataFromMapType(DefaultMapType::ArenaSidewar).MapData;
    MapLoader::AddDefaults(*map, DefaultMapType::ArenaSidewar, Local);
    EXPECT_EQ(map->Volumes.size(), 1u);
    EXPECT_EQ(map->SpawnSquares.size(), 6u);
    EXPECT_EQ(map->SpawnPoints.size(), 2u);
    EXPECT_EQ(map->Pipes.size(), 40u);
    EXPECT_EQ(map->ExZones.size(), 2u);
    EXPECT_EQ(map->FuelNodes.size(), 14u);
    // The map's own 9 blocks stay in front and the 4 corner walls are appended, so index 9 is the
    // first corner.
    ASSERT_EQ(map->MapBlocks.size(), 9u + 4u);
    EXPECT_EQ(map->MapBlocks[9].GetPosition(), Coord(3, 0));
}

TEST(MapLoaderDefaults, WhatAMapHasIsKept) {
    MapData map;
    map.SpawnPoints.push_back(MapBase({4, 4}, 3, Direction::Up, LeftRight::Left, 7));
    // One entry is enough to count as present: this empty zone keeps the guided tutorial's zone
    // from being added.
    map.ExZones.push_back({});
    MapLoader::AddDefaults(map, static_cast<DefaultMapType>(9), GuidedTutorial);
    ASSERT_EQ(map.SpawnPoints.size(), 1u);
    EXPECT_EQ(map.SpawnPoints[0].O, 7);
    EXPECT_EQ(map.ExZones.size(), 1u);
    EXPECT_TRUE(map.MapBlocks.empty());  // generated maps get no corner walls

    MapData guided;
    MapLoader::AddDefaults(guided, DefaultMapType::Custom, GuidedTutorial);
    ASSERT_EQ(guided.ExZones.size(), 1u);
    // The guided match brings its own zone with a time of 1, where the normal defaults use 60.
    EXPECT_EQ(guided.ExZones[0].GT, 1.0f);

    MapData complete;
    // The flag in the record marks a map as complete, so its empty lists are meant to be empty and
    // stay so.
    complete.Custom = true;
    MapLoader::AddDefaults(complete, DefaultMapType::Custom, Local);
    EXPECT_TRUE(complete.Volumes.empty() && complete.Pipes.empty() && complete.MapBlocks.empty());
}

}  // namespace
