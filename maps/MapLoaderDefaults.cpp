#include "core/Constants.h"
#include "maps/MapLoader.h"

namespace {

// The guided tutorial's match kind (its stored value) has its own exclusion zone.
constexpr int GuidedTutorialMatch = 5;

MapExclusionZoneData Zone(int team, CoordRect vol, int grow, float growTime) {
    MapExclusionZoneData zone;
    zone.Vol = vol;
    zone.T = team;
    zone.G = grow;
    zone.GT = growTime;
    return zone;
}

MapBlock CornerWall(Coord cell, int team) {
    MapBlock wall(cell, Things::Wall);
    wall.Tm = team;
    return wall;
}

// The letters of one team's pipe run: the directions each kind of segment does not connect in.
struct PipeLetters {
    const char* column;
    const char* lowCorner;
    const char* row;
    const char* lowEnd;
    const char* highCorner;
    const char* highEnd;
};

// Team 1's pipes run up column -2 (rows 0 to 3 and 7 to 10), round the corners (-2, -1) and
// (-2, 11) and along rows -1 and 11, just outside the default volume, to x 3, next to the corner
// walls; team 2's are their mirror image about x = 8.
void LayTeamPipes(std::vector<MapPipeSegmentData>& pipes, int team, bool mirrored, const PipeLetters& l) {
    auto lay = [&](int x, int y, const char* dcon) {
        pipes.push_back({Coord(x, y).GetMirrorX(Constants::XMirrorPos, mirrored), team, dcon});
    };
    for (int y = 3; y >= 0; --y) lay(-2, y, l.column);
    lay(-2, -1, l.lowCorner);
    for (int x = -1; x <= 2; ++x) lay(x, -1, l.row);
    lay(3, -1, l.lowEnd);
    for (int y = 7; y <= 10; ++y) lay(-2, y, l.column);
    lay(-2, 11, l.highCorner);
    for (int x = -1; x <= 2; ++x) lay(x, 11, l.row);
    lay(3, 11, l.highEnd);
}

}  // namespace

MapVolumeData MapLoader::GetDefaultVolume() {
    return {CoordRect({1, 0}, {15, 11})};
}

std::vector<MapBase> MapLoader::GetDefaultBases() {
    return {MapBase({0, 5}, 1, Direction::Right, LeftRight::Left, 0),
            MapBase({16, 5}, 2, Direction::Left, LeftRight::Right, 1)};
}

std::vector<MapSpawnSquareData> MapLoader::GetDefaultSpawns() {
    return {{{2, 5}, 1, 1, LeftRight::Left},   {{2, 2}, 1, 2, LeftRight::Left},
            {{2, 8}, 1, 3, LeftRight::Left},   {{14, 5}, 2, 1, LeftRight::Right},
            {{14, 2}, 2, 2, LeftRight::Right}, {{14, 8}, 2, 3, LeftRight::Right}};
}

std::vector<MapExclusionZoneData> MapLoader::GetDefaultExclusionZones() {
    return {Zone(1, CoordRect({-8, -4}, {13, 19}), -2, 60.0f),
            Zone(2, CoordRect({12, -4}, {13, 19}), -2, 60.0f)};
}

std::vector<MapExclusionZoneData> MapLoader::GetContuteExclusionZones() {
    return {Zone(2, CoordRect({11, -4}, {14, 19}), 0, 1.0f)};
}

std::vector<MapBlock> MapLoader::GetDefaultBlocks() {
    return {CornerWall({3, 0}, 1), CornerWall({3, 10}, 1), CornerWall({13, 0}, 2), CornerWall({13, 10}, 2)};
}

std::vector<MapPipeSegmentData> MapLoader::GetDefaultPipes() {
    std::vector<MapPipeSegmentData> pipes;
    LayTeamPipes(pipes, 1, false, {"LR", "LD", "UD", "DR", "LU", "UR"});
    LayTeamPipes(pipes, 2, true, {"LR", "RD", "UD", "DL", "RU", "UL"});
    return pipes;
}

void MapLoader::AddDefaults(MapData& mapdata, DefaultMapType maptype, SpecialMatchType matchtype) {
    if (mapdata.Custom) return;
    if (mapdata.Volumes.empty()) mapdata.Volumes = {GetDefaultVolume()};
    if (mapdata.SpawnSquares.empty()) mapdata.SpawnSquares = GetDefaultSpawns();
    if (mapdata.SpawnPoints.empty()) mapdata.SpawnPoints = GetDefaultBases();
    if (mapdata.Pipes.empty()) mapdata.Pipes = GetDefaultPipes();
    if (mapdata.ExZones.empty()) {
        mapdata.ExZones = static_cast<int>(matchtype) == GuidedTutorialMatch ? GetContuteExclusionZones()
                                                                             : GetDefaultExclusionZones();
    }
    if (maptype != DefaultMapType::Procedural) {
        for (const MapBlock& wall : GetDefaultBlocks()) mapdata.MapBlocks.push_back(wall);
    }
}
