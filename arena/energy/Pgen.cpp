#include "arena/energy/Pgen.h"

#include "arena/Block.h"
#include "arena/PowerNode.h"
#include "core/Constants.h"
#include "core/References.h"

void Pgen::Startup(Block& blok) {
    if (StartedUp) return;
    EnergyBlock::Startup(blok);
    Block* node = Refs::Ref ? Refs::Ref->_PowerNodes.GetThingHere(blok.Position) : nullptr;
    pnode = node ? node->GetComponent<PowerNode>() : nullptr;
    if (!node) return;  // beside a node, or on none: idle
    Multiplier = PowerNode::EnergyFromMagnitude(node->HPType);
    if (PowerNode* power = pnode.get()) power->PgenPlacedOnMe();
    glewing = true;
    betweenBallsTime = Constants::EProductionRatedPerXSecs / static_cast<float>(Multiplier);
    StopAllRoutines();
    StartRoutine(ReleaseBalls());
}

void Pgen::Stop() {
    EnergyBallSource::Stop();
    if (PowerNode* power = pnode.get()) power->PgenRemovedFromMe();
    pnode = nullptr;
    glewing = false;
}

void Pgen::ProduceEnergy(int& energy) {
    if (!glewing) return;
    energy += Multiplier;
    MyEnergy = Multiplier;
}
