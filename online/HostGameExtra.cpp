#include "online/HostGameExtra.h"

#include "match/GameMaster.h"
#include "online/HostMatch.h"

void HostGameExtra::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void HostGameExtra::MapSelected(DefaultMapType maptype) {
    MapType = maptype;
    if (PCGMapOptionsUI* panel = PcgOptions.get()) panel->MapSelected(maptype);
}

void HostGameExtra::HostButtonPressed() {
    if (!Local) {
        HostMatch::HostACustomMatch(false, "");
        return;
    }
    GameMaster* gm = GameMaster::Current();
    if (!gm) return;
    PCGMapOptionsUI* panel = PcgOptions.get();
    const LocalMultiMulti* counter = MultiMulti.get();
    gm->StartLocalMatch(MapType, panel ? panel->GetOptions() : MapGenerationOptions{},
                        counter ? counter->NumPlayersPerTeam : 1);
}
