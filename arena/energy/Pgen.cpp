/*
 * Ties a reactor to the fuel node under it. Startup looks the node up by the block's position and
 * derives both the output per cycle and the ball interval from its power; ProduceEnergy and the
 * ball routine then work from those values. The glewing flag gates production: it is set only when
 * a node was found, and Stop clears it.
 */
#include "arena/energy/Pgen.h"

#include "arena/Block.h"
#include "arena/PowerNode.h"
#include "arena/TeamsManager.h"
#include "arena/energy/BallMaker.h"
#include "arena/energy/PgenArt.h"
#include "core/Constants.h"
#include "core/References.h"

void Pgen::Startup(Block& blok) {
    if (StartedUp) return;
    EnergyBlock::Startup(blok);
    _PgenArt = dynamic_cast<PgenArt*>(blok._BlockArt.get());
    if (PgenArt* art = _PgenArt.get()) _BallMaker = art->GetComponent<BallMaker>();
    Block* node = Refs::Ref ? Refs::Ref->_PowerNodes.GetThingHere(blok.Position) : nullptr;
    pnode = node ? node->GetComponent<PowerNode>() : nullptr;
    // Returning here leaves glewing false, so ProduceEnergy adds nothing.
    if (!node) return;  // beside a node, or on none: idle
    Multiplier = PowerNode::EnergyFromMagnitude(node->HPType);
    if (PowerNode* power = pnode.get()) power->PgenPlacedOnMe();
    glewing = true;
    // With the 2 s rating, an output of 3 gives a ball about every 0.67 s.
    betweenBallsTime = Constants::EProductionRatedPerXSecs / static_cast<float>(Multiplier);
    if (BallMaker* maker = _BallMaker.get()) {
        maker->Init(Refs::Ref->Teams().GetTeamColour(blok.TeamNum).HighLightColour, betweenBallsTime,
                    _PgenArt.get());
        maker->MakeBall();
    }
    StopAllRoutines();
    StartRoutine(ReleaseBalls());
}

void Pgen::Stop() {
    EnergyBallSource::Stop();
    // The node has to be told before the handle to it is cleared.
    if (PowerNode* power = pnode.get()) power->PgenRemovedFromMe();
    pnode = nullptr;
    if (BallMaker* maker = _BallMaker.get()) maker->Stop();
    glewing = false;
}

void Pgen::ProduceEnergy(int& energy) {
    if (!glewing) return;
    energy += Multiplier;
    MyEnergy = Multiplier;
}

void Pgen::EmitThisBall(const EnergyBallInfo& info) {
    StartGlow();
    EnergyBallSource::EmitThisBall(info);
}

void Pgen::StartGlow() {
    if (BallMaker* maker = _BallMaker.get()) maker->MakeBall();
}
