#include "arena/SplodeAllTeamsStuff.h"

#include "arena/Block.h"
#include "arena/Team.h"
#include "core/References.h"
#include "maps/MatchGameOptionsData.h"

void SplodeAllTeamsStuff::TeamDied(const Team& team) {
    if (!Refs::Ref || !Refs::Ref->GameOptions().BlocksGoOnDeath) return;
    // Taken before the explosions, so blocks leaving the grid meanwhile are still visited once.
    std::vector<engine::Handle<Block>> blocks;
    for (Block* block : Refs::Ref->_SolidsGrid.GetAll<Block>())
        if (block && block->TeamNum == team.TeamNum) blocks.emplace_back(block);
    for (const auto& block : blocks)
        if (block) block->ActualSplode();
}
