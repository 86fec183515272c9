#pragma once
// A whole map: the arena builds itself from one of these. The editor saves it, custom map files
// hold it (".zvmap3"), built-in maps define parts of it, and a match and its replay carry it.
// A map is shared by reference (the loader, the lobby and the match hold the same record), and
// mirroring changes the record in place; copy it where an independent one is needed.

#include <string>
#include <vector>

#include "maps/MapBase.h"
#include "maps/MapBlock.h"
#include "maps/MapBlockFacing.h"
#include "maps/MapBlockShop.h"
#include "maps/MapExclusionZoneData.h"
#include "maps/MapFuelNode.h"
#include "maps/MapPipeSegmentData.h"
#include "maps/MapSpawnSquareData.h"
#include "maps/MapTriggerData.h"
#include "maps/MapVolumeData.h"
#include "maps/MatchGameOptionsData.h"

class MapData {
public:
    std::string Name;
    bool Custom = false;  // a complete map (editor, file, practice): the loader adds no defaults
    bool Mir = false;     // mirrored about x = 8; toggled by MirrorAll
    MatchGameOptionsData GameOptions;
    std::vector<MapVolumeData> Volumes;
    std::vector<MapTriggerData> Triggers;
    std::vector<MapSpawnSquareData> SpawnSquares;
    std::vector<MapBase> SpawnPoints;
    std::vector<MapPipeSegmentData> Pipes;
    std::vector<MapFuelNode> FuelNodes;
    std::vector<MapBlock> MapBlocks;
    std::vector<MapBlockFacing> RotBlocks;
    std::vector<MapExclusionZoneData> ExZones;
    std::vector<MapBlockShop> Shops;

    // The cell of the first spawn square of the team, or Coord::Null.
    Coord GetSpawnForThisTeam(int team) const;
    // The editor numbers neutral 0 and universal -1; the game 1000 and 1001.
    static int MapEditorTeamNumsToActualTeamNums(int editorTeamnum);
    // The ".zvmap3" text.
    std::string SerialiseTojson() const;
    // Mirrors every element about Constants::XMirrorPos and toggles Mir; spawn squares and game
    // options stay (players' spawn cells are mirrored by their own records). Its own inverse.
    void MirrorAll();
};
