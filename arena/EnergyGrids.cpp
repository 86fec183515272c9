#include "arena/EnergyGrids.h"

#include "arena/Block.h"
#include "arena/EnergyBlock.h"

void EnergyGrids::AddToGrids(Block& block) {
    if (EnergyBlock* role = block.Energon.get()) role->Startup(block);
}

void EnergyGrids::RemoveFromGrids(Block& block) {
    if (EnergyBlock* role = block.Energon.get()) role->Stop();
}
