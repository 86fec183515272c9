/*
 * Keeps the arena's bases by owner id and answers questions about them by team. Set-up walks the
 * registered bases once, and each base's death leads back here to decide whether its team is
 * finished. Handles whose base is gone are skipped throughout.
 */
#include "arena/BaseManager.h"

#include "arena/Infrastructure.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/TeamsManager.h"
#include "core/References.h"

void BaseManager::AddBase(Infrastructure& newbase) {
    // The key is read only now, so the base's Data must be filled in before it registers.
    Bases.insert_or_assign(newbase.Data.O, engine::Handle<Infrastructure>(&newbase));
}

void BaseManager::IntialiseAllBases() {
    for (const auto& entry : Bases) {
        Infrastructure* base = entry.second.get();
        if (!base) continue;
        // The team's energy grid is requested before the base initialises, so that it is there for
        // whatever the base sets up.
        if (TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get())
            tinfra->CreateEnergyGridAndTeamForBaseOrBlocks(base->Data.T);
        base->Initialise(GetBaseColor(*base), false);
    }
}

ColourPalette BaseManager::GetBaseColor(const Infrastructure& thebase) {
    return GetTeamColorInGame(thebase.Data.T);
}

ColourPalette BaseManager::GetTeamColorInGame(int teamnum) {
    return Refs::Ref ? Refs::Ref->Teams().GetTeamColour(teamnum) : ColourPalette{};
}

Infrastructure* BaseManager::GetABaseOfThisTeam(int teamnum) const {
    for (const auto& entry : Bases)
        if (Infrastructure* base = entry.second.get(); base && base->Data.T == teamnum) return base;
    return nullptr;
}

void BaseManager::BaseDied(const Infrastructure& dyer) {
    // The dying base is still in this map, so its Dead flag must be set before the call; otherwise
    // the loop finds it alive and the team survives.
    for (const auto& entry : Bases)
        if (const Infrastructure* base = entry.second.get();
            base && base->Data.T == dyer.Data.T && !base->Dead)
            return;
    if (Refs::Ref) Refs::Ref->Teams().AllThisTeamsBasesAreDead(dyer.Data.T);
}
