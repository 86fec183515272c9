#pragma once
// Builds the arena's objects from a map record: playable-area volumes, bases, pipes, fuel nodes,
// exclusion zones, trigger areas and pre-placed blocks. LoadMap first settles which record to use
// (a built-in type or a practice match replaces the given one), fills in what a built-in or
// generated map leaves out, and then builds the arena, or hands the record to the editor's builder
// for the lobby's preview and the editor.
//
// The record is changed in place (defaults added, mirrored): give it a copy of any record that
// must stay as it is, as the arena set-up does with the match's map every round.

#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"

enum class SpecialMatchType : int;  // the kind of match, defined with the match

class Block;

class MapLoader {
public:
    MapLoader() = delete;

    // The running number of the next pre-placed block's identity: -1, -2, ... per arena build.
    inline static int PrePlacedBlockIDnum = -1;
    // The spawn cells of the current match's players; no block is placed on them.
    inline static std::vector<Coord> SpawnPositions;
    // Set by the match launcher: the spawn cells of the current match's players in order (for a
    // map loaded mirrored or not). Unset, or giving nothing, means there is no current match.
    inline static std::function<std::vector<Coord>(bool mirror)> CurrentMatchSpawnCells;

    // The entry point. mapdata may be null only for the built-in types 0 to 7 and for practice
    // matches; otherwise nothing is built and the fault is logged. Gives the record it used.
    static std::shared_ptr<MapData> LoadMap(DefaultMapType maptype, std::shared_ptr<MapData> mapdata,
                                            PurposeForLoadMap purpose, bool mirror,
                                            SpecialMatchType matchtype);
    // Fills the missing parts of a map that is not complete (Custom false), in place.
    static void AddDefaults(MapData& mapdata, DefaultMapType maptype, SpecialMatchType matchtype);
    // Builds the arena objects, mirroring the record in place first when asked.
    static void LoadMapData(MapData& mapdata, bool mirror);

    // A universal pipe (team 1001) is laid once per team with an energy network, once neutral,
    // all without art, and once more as the visible universal segment; any other pipe once.
    static void LoadPipeSegment(const MapPipeSegmentData& pipe);
    static engine::GameObject* CreatePipeSegForThisTeam(int teamnum, const MapPipeSegmentData& orig,
                                                        bool uni);
    static engine::GameObject* LoadSinglePipeSegment(const MapPipeSegmentData& pipe, bool unipipe);
    // Picks the segment's look from the directions it joins, tinted in its team's colour.
    static void ShapePipeLook(Block& block, const MapPipeSegmentData& pipe);
    // The block's object, or null when a player spawns on its cell.
    static engine::GameObject* LoadBlock(const MapBlock& blokdata);

    static void GetSpawnPositions(bool mirror);
    static bool IsAPlayerSpawningHere(Coord pos);
    // (x - 0.5, y - 0.5) and (x + 0.5, y + 0.6) of the block's cell.
    static void AddCornerOfBlocktoCamMan(const MapBlock& data);

    // The defaults, as new records on every call. The default arena is 15 x 11 cells, x 1 to 15
    // and y 0 to 10, with team 1's base at (0, 5) and team 2's at (16, 5).
    static MapVolumeData GetDefaultVolume();
    static std::vector<MapBase> GetDefaultBases();
    static std::vector<MapSpawnSquareData> GetDefaultSpawns();
    static std::vector<MapExclusionZoneData> GetDefaultExclusionZones();
    static std::vector<MapExclusionZoneData> GetContuteExclusionZones();
    static std::vector<MapBlock> GetDefaultBlocks();
    static std::vector<MapPipeSegmentData> GetDefaultPipes();
};
