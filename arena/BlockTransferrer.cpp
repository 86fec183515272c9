/*
 * Passes a dead player's blocks on in two steps: pick an heir from the players table, then rewrite
 * the owner number on the blocks in the solids grid.
 */
#include "arena/BlockTransferrer.h"

#include "arena/ArenaPlayer.h"
#include "arena/Block.h"
#include "core/References.h"

void BlockTransferrer::PlayerDied(int playernum) {
    if (std::optional<int> heir = FindNextEligiblePlayer(playernum)) TransferAll(playernum, *heir);
}

std::optional<int> BlockTransferrer::FindNextEligiblePlayer(int playernum) {
    if (!Refs::Ref) return std::nullopt;
    const PlayerBase* dead = Refs::Ref->GetPlayer<PlayerBase>(playernum);
    if (!dead) return std::nullopt;
    std::optional<int> heir;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        // The cast gives null for an empty handle and for a player that is not an ArenaPlayer, so
        // neither can inherit.
        const auto* player = dynamic_cast<const ArenaPlayer*>(handle.get());
        if (num == playernum || !player || player->IAmDead ||
            player->PlayerTeamNum() != dead->PlayerTeamNum())
            continue;
        // Keeping the minimum makes the result independent of the table's order: 5, 2, 7 gives 2.
        if (!heir || num < *heir) heir = num;
    }
    return heir;
}

void BlockTransferrer::TransferAll(int fromPlayaNum, int toPlayaNum) {
    if (!Refs::Ref) return;
    for (Block* block : Refs::Ref->_SolidsGrid.GetAll<Block>())
        if (block && block->PlayerNum == fromPlayaNum) block->PlayerNum = toPlayaNum;
}
