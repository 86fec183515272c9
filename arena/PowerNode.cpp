#include "arena/PowerNode.h"

#include "arena/Block.h"
#include "core/Constants.h"
#include "maps/MapFuelNode.h"

void PowerNode::Init(const MapFuelNode& data) {
    Power = data.P;
    if (Block* block = blok.get()) {
        block->HPType = Power;
        block->Init();
    }
}

int PowerNode::EnergyFromMagnitude(DamageType dam) {
    switch (dam) {
        case DamageType::TwoSuper:
            return Constants::PgenEProductionPerXSecs_Mega;
        case DamageType::ThreeMega:
            return Constants::PgenEProductionPerXSecs_Ultra;
        default:
            return Constants::PgenEProductionPerXSecs;
    }
}
