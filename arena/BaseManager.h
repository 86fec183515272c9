#pragma once
// The arena's bases by their map owner id (MapBase::O), in the order they registered. A team dies
// when its last base dies.

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class Infrastructure;

class BaseManager : public engine::Component {
public:
    // The arena's manager, set when it wakes; null outside an arena.
    static inline engine::Handle<BaseManager> Instance;

    engine::OrderedMap<int, engine::Handle<Infrastructure>> Bases;

    // A second base with the same owner id takes the first one's place.
    void AddBase(Infrastructure& newbase);
    // Arena set-up: every base's team and energy network, then the base in its team's colour.
    void IntialiseAllBases();
    static ColourPalette GetBaseColor(const Infrastructure& thebase);
    static ColourPalette GetTeamColorInGame(int teamnum);
    // The first base of the team, dead or alive; null when it has none.
    Infrastructure* GetABaseOfThisTeam(int teamnum) const;
    // When no base of the dying base's team is left alive, every member of the team dies.
    void BaseDied(const Infrastructure& dyer);

protected:
    void Awake() override { Instance = this; }
};
