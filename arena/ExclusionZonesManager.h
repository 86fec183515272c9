#pragma once
// The arena's exclusion zones, in the order they were made, and the question movement and the
// computer players ask of them: may this team step into this cell?

#include <vector>

#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class ExclusionZone;
class Team;

class ExclusionZonesManager : public engine::Component {
public:
    // The arena's manager, set when it wakes; null outside an arena.
    static inline engine::Handle<ExclusionZonesManager> Instance;

    std::vector<engine::Handle<ExclusionZone>> Zones;

    // Adds the zone to the arena's manager unless it is listed; nothing outside an arena.
    static void AddMe(ExclusionZone& me);
    // Arena set-up: every zone's team exists with its energy grid, and the zone takes its colour.
    void SetupAllExclusionZones();
    // An active zone of another team holds the cell.
    bool AmIExcludedFromHere(Coord here, int teamnum) const;
    // With the game option ExclusionZonesGoOnDeath, every zone of the team is switched off.
    static void TeamDied(const Team& team);

protected:
    void Awake() override { Instance = this; }
};
