/*
 * Remembers the picked map type, keeps the options panel in step with it, and on the host button
 * sends type and options together to a local match or a lobby.
 */
#include "online/HostGameExtra.h"

#include "match/GameMaster.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "online/MatchManager.h"

void HostGameExtra::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void HostGameExtra::MapSelected(DefaultMapType maptype) {
    MapType = maptype;
    if (PCGMapOptionsUI* panel = PcgOptions.get()) panel->MapSelected(maptype);
}

void HostGameExtra::HostButtonPressed() {
    PCGMapOptionsUI* panel = PcgOptions.get();
    const MapGenerationOptions options = panel ? panel->GetOptions() : MapGenerationOptions{};
    if (!Local) {
        // The lobby opens on the map picked here; the host changes it there as any other choice.
        Online().OpenLobbyAsHost();
        // Comes after the lobby is opened, since the choice is applied to that lobby. The null
        // means no custom map.
        MatchManager::IChangedAMapOption(MapType, options, nullptr);
        FrontEnd().GotoMenu(Menus::Lobby, true);
        return;
    }
    GameMaster* gm = GameMaster::Current();
    if (!gm) return;
    const LocalMultiMulti* counter = MultiMulti.get();
    // Without a counter the match is one against one.
    gm->StartLocalMatch(MapType, options, counter ? counter->NumPlayersPerTeam : 1);
}
