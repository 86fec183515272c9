/*
 * Holds what the energy roles share: the link to the block, the connection lines and the
 * uncommitted energy. The lines are made on waking and Startup links the block later, so GetBlock
 * falls back to the Block on the same object until then.
 */
#include "arena/EnergyBlock.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/energy/EnergyLines.h"
#include "arena/energy/ProsumerPaths.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

void EnergyBlock::Startup(Block& blok) {
    block = &blok;
    StartedUp = true;
    if (blok.NoArt)
        if (EnergyLines* lines = ConnectionLines.get()) lines->gameObject()->SetActive(false);
}

void EnergyBlock::Stop() {
    if (EnergyLines* lines = ConnectionLines.get()) lines->TurnAllOff();
    StopAllRoutines();
    StartedUp = false;
}

void EnergyBlock::Connect(int activeConnections) {
    // Before Startup, a count of 0 or 1 has nothing to show; 2 or more goes on and finds the block
    // through the fallback.
    if (activeConnections <= 1 && !block) return;
    const Block* blok = GetBlock();
    if (BlockArt* art = blok ? blok->_BlockArt.get() : nullptr) art->Connect(activeConnections > 1);
}

void EnergyBlock::SendExcessEToBank(EnergyGrid& mygrid) {
    if (MyEnergy > 0)
        if (Block* blok = GetBlock()) ProsumerPaths::BankEnergyBalls(*blok, MyEnergy, mygrid);
    // Cleared even when no block was found to send from, so a surplus does not add up over the
    // cycles.
    MyEnergy = 0;
}

bool EnergyBlock::ShouldIConnectInThisDirection(Direction dir) const {
    return std::find(DontConnectInTheseDirections.begin(), DontConnectInTheseDirections.end(), dir) ==
           DontConnectInTheseDirections.end();
}

void EnergyBlock::MakeConnectionLines() {
    if (ConnectionLines) return;
    static const std::string defaultName = "PowerLines";
    const std::string& name =
        Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->PowerLines : defaultName;
    if (!engine::Templates::Has(name)) return;  // a bare arena (some tools and tests) draws no lines
    ConnectionLines = engine::Instantiate<EnergyLines>(name, &transform());
    // The lines get their way back to this element here, since the template cannot know it.
    if (EnergyLines* lines = ConnectionLines.get()) lines->Energon = this;
}

Block* EnergyBlock::GetBlock() const {
    return block ? block.get() : GetComponent<Block>();
}
