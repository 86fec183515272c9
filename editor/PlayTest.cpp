/*
 * Starts a play-test of the edited map and brings the user back from it. ActuallyTest builds the
 * record, checks it and parks it in static fields before loading the menu scene; there
 * MenuSceneLoaded takes it out and opens a lobby or, without one, a local match. TestMap keeps the
 * record until ButtonHit passes it to the editor or PlayTestOver drops it.
 */
#include "editor/PlayTest.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "editor/EditorUI.h"
#include "editor/LoadMapButton.h"
#include "editor/MapSaver.h"
#include "editor/SaveMapButton.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "maps/MapData.h"
#include "maps/MapSerializer.h"
#include "match/GameMaster.h"
#include "match/OldMatch.h"

namespace {

bool InsideVolumes(const MapData& map, Coord cell) {
    for (const MapVolumeData& v : map.Volumes)
        if (v.Vol.Contains(cell)) return true;
    return false;
}

}  // namespace

// The checks run in order and only the first failure is told. The test for volumes comes first
// because without them each spawn square would count as outside.
std::optional<std::string> TestMapButton::WhyItCannotStart(const MapData& map) {
    if (map.Volumes.empty()) return "The map has no playable area";
    if (const std::string fault = MapSerializer::FindFault(map); !fault.empty()) return fault;
    for (const MapSpawnSquareData& square : map.SpawnSquares)
        if (!InsideVolumes(map, square.P))
            return "A spawn square of team " + std::to_string(square.T) + " is outside the playable area";
    // Only teams 1 and 2 are required. With spawn squares for both but a base for team 1 alone,
    // the answer is "Team 2 has no base".
    for (int team : {1, 2}) {
        if (map.GetSpawnForThisTeam(team) == Coord::Null) return "Team " + std::to_string(team) + " has no spawn square";
        bool hasBase = false;
        for (const MapBase& base : map.SpawnPoints) hasBase = hasBase || base.T == team;
        if (!hasBase) return "Team " + std::to_string(team) + " has no base";
    }
    return std::nullopt;
}

void TestMapButton::ActuallyTest() {
    std::shared_ptr<MapData> data = MapSaver::CurrentLevelToMapData();
    if (const SaveMapButton* save = SaveMapButton::Instance.get(); save && !save->MapName.empty()) data->Name = save->MapName;
    if (const std::optional<std::string> why = WhyItCannotStart(*data)) {
        LastRefusal = "Can't play-test: " + *why;
        FrontEnd().ShowPopup(LastRefusal);
        return;
    }
    LastRefusal.clear();
    // Both fields share one record: the menu scene empties MapToLoad, while TestMap stays set for
    // the way back.
    BackToEditorButton::TestMap = data;
    MapToLoad = data;
    FrontEndServices::WhichMenuToGoto = Menus::Lobby;
    FrontEndServices::TestEditorMap = true;
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}

void TestMapButton::MenuSceneLoaded() {
    // Taking the map and emptying the field in one step makes the start happen once; a later menu
    // load finds null and does nothing.
    std::shared_ptr<MapData> map = std::exchange(MapToLoad, nullptr);
    if (!map) return;
    // Each side plays its own copy: the map under test waits whole for the way back.
    OnlineServices& online = Online();
    online.OpenLobbyAsHost();
    if (online.LobbyExists()) {
        online.LobbyMapSelected(static_cast<int>(DefaultMapType::Custom), false, std::make_shared<MapData>(*map));
        return;
    }
    GameMaster* gm = GameMaster::Current();
    if (!gm) return;
    // This comes first because the next lines write into _Match, and the arena is loaded only
    // after the map's type and data are in place.
    gm->CreateLocalMatchInfo(1);
    gm->_Match->Map->MapType = DefaultMapType::Custom;
    gm->_Match->Map->MapData = std::make_shared<MapData>(*map);
    gm->LoadArena();
}

void BackToEditorButton::MenuSceneLoaded() {
    if (!TestMap) return;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    ButtonGOB = EditorUI::TextButton("BackToEditor", "Back to editor", {width - 120, height - 40, 0}, {200, 44},
                                     nullptr, [] { ButtonHit(); })
                    ->gameObject();
}

void BackToEditorButton::ButtonHit() {
    // Cleared before the editor loads, so a second hit finds null and loads nothing.
    std::shared_ptr<MapData> map = std::exchange(TestMap, nullptr);
    if (map) LoadMapButton::LoadMapStatic(map);
}

void BackToEditorButton::PlayTestOver() {
    TestMap = nullptr;
    if (engine::GameObject* button = ButtonGOB.get()) engine::Destroy(button);
    ButtonGOB = nullptr;
}
