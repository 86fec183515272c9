/*
 * Copies a map record and adds one offset to the positions in each of its lists, from volumes and
 * triggers to pipes and blocks; the caller's record stays as it was.
 */
#include "editor/MapShift.h"

#include "maps/MapData.h"

MapData MapShift::Moved(const MapData& map, Coord by) {
    MapData moved = map;
    const auto cell = [by](MapGridItem& item) {
        item.X += by.x;
        item.Y += by.y;
    };
    const auto area = [by](MapVolumeData& v) { v.Vol.Position = v.Vol.Position + by; };
    // A list without a loop here would stay behind while the rest of the map moves.
    for (MapVolumeData& v : moved.Volumes) area(v);
    for (MapTriggerData& t : moved.Triggers) area(t);
    for (MapExclusionZoneData& z : moved.ExZones) area(z);
    for (MapSpawnSquareData& s : moved.SpawnSquares) s.P = s.P + by;
    for (MapBase& b : moved.SpawnPoints) b.Wall = b.Wall + by;
    for (MapPipeSegmentData& p : moved.Pipes) p.Pos = p.Pos + by;
    for (MapFuelNode& n : moved.FuelNodes) cell(n);
    for (MapBlock& b : moved.MapBlocks) cell(b);
    for (MapBlockFacing& b : moved.RotBlocks) cell(b);
    for (MapBlockShop& b : moved.Shops) cell(b);
    return moved;
}
