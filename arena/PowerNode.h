#pragma once
// A live fuel node: a block in the fuel-node grid with a power (normal, super or ultra) that sets
// the output of a reactor placed on it.

#include "core/Things.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Block;
class MapFuelNode;

class PowerNode : public engine::Component {
public:
    engine::Handle<Block> blok;
    DamageType Power = DamageType::OneNormal;

    // Takes the map record's power (also the block's armour level) and enters the fuel-node grid.
    void Init(const MapFuelNode& data);
    // A reactor's output per cycle on a node of that power: 3 super, 9 ultra, else 1.
    static int EnergyFromMagnitude(DamageType dam);
};
