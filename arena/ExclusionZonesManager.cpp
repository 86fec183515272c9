/*
 * Keeps the arena's list of no-go zones and answers whether a team may enter a cell. Zones join
 * through the static AddMe, SetupAllExclusionZones then prepares their teams and colours, and
 * AmIExcludedFromHere reads each zone's current state on every call. A dead team's zones are
 * switched off but stay listed, and handles that no longer resolve are skipped.
 */
#include "arena/ExclusionZonesManager.h"

#include <algorithm>

#include "arena/BaseManager.h"
#include "arena/ExclusionZone.h"
#include "arena/Team.h"
#include "arena/TeamInfrastructureManager.h"
#include "core/References.h"
#include "maps/MatchGameOptionsData.h"

void ExclusionZonesManager::AddMe(ExclusionZone& me) {
    ExclusionZonesManager* manager = Instance.get();
    if (!manager) return;
    const engine::Handle<ExclusionZone> zone(&me);
    if (std::find(manager->Zones.begin(), manager->Zones.end(), zone) == manager->Zones.end())
        manager->Zones.push_back(zone);
}

void ExclusionZonesManager::SetupAllExclusionZones() {
    for (const auto& handle : Zones) {
        ExclusionZone* zone = handle.get();
        if (!zone) continue;
        if (TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get())
            tinfra->CreateEnergyGridAndTeamForBaseOrBlocks(zone->Team);
        zone->SetColor(BaseManager::GetTeamColorInGame(zone->Team));
    }
}

// A team passes freely through its own zones: an active zone of team 2 stops team 1 in its Volume
// but not team 2.
bool ExclusionZonesManager::AmIExcludedFromHere(Coord here, int teamnum) const {
    return std::any_of(Zones.begin(), Zones.end(), [&](const engine::Handle<ExclusionZone>& handle) {
        const ExclusionZone* zone = handle.get();
        return zone && zone->Active && zone->Team != teamnum && zone->Volume.Contains(here);
    });
}

void ExclusionZonesManager::TeamDied(const Team& team) {
    ExclusionZonesManager* manager = Instance.get();
    if (!manager || !Refs::Ref || !Refs::Ref->GameOptions().ExclusionZonesGoOnDeath) return;
    for (const auto& handle : manager->Zones)
        if (ExclusionZone* zone = handle.get(); zone && zone->Team == team.TeamNum) zone->Deactivate(false);
}
