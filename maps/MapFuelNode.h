#pragma once
// A fuel node of the map, with its power (list FuelNodes of a map).

#include "core/Things.h"
#include "maps/MapGridItem.h"

class Block;

class MapFuelNode : public MapGridItem {
public:
    DamageType P = DamageType::OneNormal;  // 0 normal, 1 super, 2 the strongest

    MapFuelNode() = default;
    MapFuelNode(const engine::Vector3& pos, DamageType power) : MapGridItem(pos), P(power) {}
    // The editor's saving: the live node's cell moved by the offset, with the node's power.
    MapFuelNode(const Block& blok, Coord offset);

    // A node of the same power at the same cell, mirrored as asked.
    MapFuelNode ReturnCopy(bool Xmirror, bool Ymirror, int mirrorpos) const;
};
