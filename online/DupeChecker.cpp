/*
 * Settles who keeps a block when a remote pickup names one that another player already holds.
 * BlockPickedUpByRemote tells one side's build that it holds a dupe, then has DestroyDupesOnGrid
 * clear the grid. Both do nothing unless ShouldIProceed finds a fitting match.
 */
#include "online/DupeChecker.h"

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/References.h"
#include "engine/World.h"
#include "match/GameMaster.h"
#include "match/Player.h"

bool DupeChecker::ShouldIProceed(const UniqueBlockID* id) {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    return match && match->MatchType == SpecialMatchType::Online && !match->VSAI && id;
}

void DupeChecker::BlockPickedUpByRemote(const UniqueBlockID& id, int playernum) {
    if (!ShouldIProceed(&id) || !Refs::Ref) return;
    Player* picker = Refs::Ref->GetPlayer<Player>(playernum);
    for (const auto& [n, handle] : Refs::Ref->Players) {
        auto* holder = static_cast<Player*>(handle.get());
        if (n == playernum || !holder || !holder->_Build) continue;
        if (holder->_Build->WhatsIDofThingYereHoldin() != id) continue;
        // Picker 1 against holder 2: the holder's build is told. Picker 2 against holder 1: the
        // picker's is.
        if (n > playernum)
            holder->_Build->YouAreHoldingDupe();
        else if (picker && picker->_Build)
            picker->_Build->YouAreHoldingDupe();
    }
    // The grid is swept even when no other player held the block.
    DestroyDupesOnGrid(id);
}

void DupeChecker::DestroyDupesOnGrid(const UniqueBlockID& id) {
    if (!ShouldIProceed(&id) || !Refs::Ref) return;
    for (Block* block : Refs::Ref->_SolidsGrid.GetAll())
        if (block && block->ID == id) engine::Destroy(block->gameObject());
}
