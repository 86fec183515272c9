/*
 * Ties the lobby screen's controls to the match state kept by MatchManager. Start arranges the
 * controls by role, reports the lobby as loaded and then restores the last map. After that, a
 * picked map or a changed option goes out through MapOptionsChanged. Escape, the back button and
 * QuitLobby share one way out, BackButtonPressed.
 */
#include "online/Lobby.h"

#include "core/Constants.h"
#include "core/services/EditorServices.h"
#include "core/services/FrontEndServices.h"
#include "engine/Input.h"
#include "maps/MapMenuItem.h"
#include "maps/PCGMapOptionsUI.h"
#include "maps/PopulateDefaultMapsList.h"
#include "online/HostMatch.h"
#include "online/LobbyChat.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"

void Lobby::Start() {
    // Only a member's screen is switched; the host keeps the controls as they were built.
    if (!MatchManager::IAmHost) {
        for (auto& control : HostControls)
            if (control) control->SetActive(false);
        for (auto& control : ClientControls)
            if (control) control->SetActive(true);
    }
    MatchManager::LobbyLoaded();
    LoadLastMatchData();
}

void Lobby::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Lobby::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonPressed();
}

void Lobby::LoadLastMatchData() {
    if (!MatchManager::AlreadyPlayedThis) return;
    const MatchMapData& map = MatchManager::PendingMatchData().MapData;
    if (const PopulateDefaultMapsList* list = MapList.get())
        for (MapMenuItem* entry : list->Entries())
            if (entry && entry->whichami == map.MapType) {
                // The first entry of the lobby's map type is enough, so the search stops here.
                entry->ReSelect();
                break;
            }
    if (map.MapType == DefaultMapType::Procedural)
        if (PCGMapOptionsUI* pcg = PcgOptions.get()) pcg->SetOptionsToLastChoice();
}

void Lobby::MapSelected(DefaultMapType maptype, bool onInit, std::shared_ptr<MapData> map) {
    MapType = maptype;
    // Replaced on every selection, so picking a map without custom data also drops the custom map
    // chosen before.
    custommap = std::move(map);
    // A selection made while the screen is being set up is only stored, so it sends no map change
    // to the lobby.
    if (!onInit) MapOptionsChanged();
}

void Lobby::MapOptionsChanged() {
    // The panel is read at the moment of sending, so type, options and custom map go out as one
    // complete choice. Without a panel the default options are used.
    MapGenerationOptions options = PcgOptions ? PcgOptions->GetOptions() : MapGenerationOptions{};
    MatchManager::IChangedAMapOption(MapType, options, custommap);
}

void Lobby::TabPressed(MapTabs whichtab) {
    const bool procedural = whichtab == MapTabs::Procedural;
    // Arena stands here for any type that is not procedural: it only tells the panel that its
    // options do not apply.
    if (PCGMapOptionsUI* pcg = PcgOptions.get())
        pcg->MapSelected(procedural ? DefaultMapType::Procedural : DefaultMapType::Arena);
    if (engine::GameObject* list = MapScrollView.get()) list->SetActive(!procedural);
    if (PopulateDefaultMapsList* list = MapList.get()) {
        if (whichtab == MapTabs::Default) list->PopulateListWithDefault();
        if (whichtab == MapTabs::Custom) list->PopulateListWithCustom();
    }
}

void Lobby::BackButtonPressed() {
    MatchManager::LobbySession = false;
    MatchManager::Clear();
    // A play-tested map is forgotten with the lobby.
    Editor().EndPlayTest();
    FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
    if (MyGSManager::Instance) MyGSManager::Instance->EndInternetMatch();
    // The hosting retry runs on the backend manager, not on this screen, so it has to be stopped
    // here or it would list the lobby again after the host has left.
    HostMatch::Exit();
    FrontEnd().GotoMenu(Menus::MainMenu, true);
    Editor().DestroyLobbyPreview();
}

void Lobby::QuitLobby() {
    if (Lobby* lobby = Instance.get()) lobby->BackButtonPressed();
}

void ReadyButton::ButtonHit() {
    // Flipped first, so the message and the label both use the new state: the first press sends
    // ready and the label then offers the way back.
    Ready = !Ready;
    MatchManager::ImReady(Ready);
    if (engine::Text* label = ReadyLaunchButtonText.get())
        label->text = Constants::GetRandomString(Ready ? RandomStrings::UnReady : RandomStrings::Ready);
}
