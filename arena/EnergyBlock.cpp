#include "arena/EnergyBlock.h"

#include <algorithm>

#include "arena/Block.h"

void EnergyBlock::Startup(Block& blok) {
    block = &blok;
    StartedUp = true;
}

void EnergyBlock::Stop() {
    StopAllRoutines();
    StartedUp = false;
}

bool EnergyBlock::ShouldIConnectInThisDirection(Direction dir) const {
    return std::find(DontConnectInTheseDirections.begin(), DontConnectInTheseDirections.end(), dir) ==
           DontConnectInTheseDirections.end();
}
