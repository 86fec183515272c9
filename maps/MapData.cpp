/*
 * Looks up, converts and mirrors the data of a map record. Mirroring works on the record itself,
 * list by list, with every position reflected about the same column and the directions held by
 * bases and pipes reversed to match.
 */
#include "maps/MapData.h"

#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "maps/MapSerializer.h"

Coord MapData::GetSpawnForThisTeam(int team) const {
    for (const MapSpawnSquareData& square : SpawnSquares) {
        if (square.T == team) return square.P;
    }
    // Coord::Null doubles as "no such team", so callers have to test for it before using the cell.
    return Coord::Null;
}

int MapData::MapEditorTeamNumsToActualTeamNums(int editorTeamnum) {
    if (editorTeamnum == 0) return 1000;
    if (editorTeamnum == -1) return 1001;
    return editorTeamnum;
}

std::string MapData::SerialiseTojson() const {
    return MapSerializer::SerializeMap(*this);
}

namespace {

// "DR" becomes "DL": each letter's direction reversed in x, the order kept.
void MirrorDontConnections(MapPipeSegmentData& pipe) {
    std::vector<Direction> dirs = pipe.GetDontConnections();
    for (Direction& dir : dirs) dir = DirectionTools::ReverseX(dir, true);
    pipe.SetDontConnections(dirs);
}

}  // namespace

// With the mirror column at 8, a node at x = 3 moves to 13, and a second call brings it back. A
// new list of placed elements needs its own line here, or it would stay behind when the rest of
// the map is mirrored.
void MapData::MirrorAll() {
    const int m = Constants::XMirrorPos;
    Mir = !Mir;
    for (MapVolumeData& volume : Volumes) volume.MirrorX(m);
    for (MapBase& base : SpawnPoints) {
        base.Wall.MirrorX(m);
        base.LR = DirectionTools::Reverse(base.LR);
        base.Face = DirectionTools::ReverseX(base.Face, true);
    }
    for (MapPipeSegmentData& pipe : Pipes) {
        pipe.Pos.MirrorX(m);
        MirrorDontConnections(pipe);
    }
    for (MapFuelNode& node : FuelNodes) node.MirrorX(m);
    for (MapBlock& block : MapBlocks) block.MirrorX(m);
    for (MapBlockFacing& block : RotBlocks) block.MirrorX(m);
    for (MapExclusionZoneData& zone : ExZones) zone.MirrorX(m);
    for (MapTriggerData& trigger : Triggers) trigger.MirrorX(m);
    for (MapBlockShop& shop : Shops) shop.MirrorX(m);
}
