/*
 * Runs the tutorial missions from static state: the button press parses the map list, resets
 * CurrentMap and starts the first match. From then on LoadTuteMap is the hub: a win goes through
 * NextTuteMap to the card, YouWinTutorialDone raises the index, and LoadTuteMap either starts the
 * next match or, past the last map, calls EndTutorial. TuteMaps and CurrentMap must be set before
 * LoadTuteMap is called, and CleanUp puts them and the music back to nothing.
 */
#include "tutorial/ProperTutorialMan.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapSerializer.h"
#include "match/GameMaster.h"
#include "match/PlayerInfoFromNET.h"
#include "tutorial/LeaveToMenu.h"
#include "tutorial/MissionMaster.h"

namespace {

const Prefabs* Templates() { return Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr; }

}  // namespace

void ProperTutorialMan::TutorialButtonPressed() {
    // Music still held from an earlier press is kept, so pressing again does not start a second
    // copy over it.
    if (const Prefabs* prefabs = Templates(); prefabs && !Music) {
        if (engine::GameObject* music = engine::Instantiate(prefabs->ProperTuteMusic)) {
            music->MarkPersistent();
            Music = music;
        }
    }
    GetAllTuteMaps();
    CurrentMap = 0;
    LoadTuteMap();
}

void ProperTutorialMan::GetAllTuteMaps() {
    // The list exists, though empty, before the resource is read. When the read fails, LoadTuteMap
    // then finds no map 0 and goes straight to EndTutorial.
    TuteMaps = std::make_shared<std::vector<std::shared_ptr<MapData>>>();
    const std::optional<std::string> text = GetLocalSavedMaps::ResourceText(MapsResource);
    if (!text || text->empty()) {
        engine::Log::Warning("The tutorial maps are missing; the missions end at once");
        return;
    }
    *TuteMaps = ParseTuteMaps(*text);
}

std::vector<std::shared_ptr<MapData>> ProperTutorialMan::ParseTuteMaps(std::string_view text, int* unread) {
    std::vector<std::shared_ptr<MapData>> maps;
    if (unread) *unread = 0;
    std::size_t start = 0;
    for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            const std::string source = std::string(MapsResource) + " line " + std::to_string(lineNumber);
            if (auto map = MapSerializer::DeSerializeMap(line, source))
                maps.push_back(std::move(map));
            else if (unread)
                ++*unread;
        }
        start = end + 1;
    }
    return maps;
}

void ProperTutorialMan::LoadTuteMap() {
    GameMaster* gm = GameMaster::Current();
    if (!gm) return;
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and index 0 is
    // already past the end. With six maps, index 5 still loads and 6 ends the missions.
    if (!TuteMaps || CurrentMap > int(TuteMaps->size()) - 1) {
        EndTutorial();
        return;
    }
    const std::shared_ptr<MapData>& nextmap = (*TuteMaps)[CurrentMap];
    auto match = std::make_shared<OldMatch>(GetPlayer(*nextmap), false);
    match->MatchType = SpecialMatchType::Local;
    match->Map->MapType = DefaultMapType::Custom;
    match->Map->MapData = nextmap;
    match->ProperTutorial = true;
    gm->StartThisMatch(std::move(match));
}

PlayerInfos ProperTutorialMan::GetPlayer(const MapData& nextmap) {
    PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1);
    players[0]->SpawnPos = nextmap.GetSpawnForThisTeam(1);
    const Coord second = nextmap.GetSpawnForThisTeam(2);
    // Coord::Null stands for a map without a team 2 spawn; it is swapped for NowhereSpawn so that
    // player 2 is not placed at a real square.
    players[1]->SpawnPos = second == Coord::Null ? NowhereSpawn : second;
    players[1]->ProperDummy = true;
    return players;
}

void ProperTutorialMan::NextTuteMap() {
    // One card at a time, so one tap moves on one map.
    if (YouWinTutorial::Instance) return;
    if (const Prefabs* prefabs = Templates()) engine::Instantiate(prefabs->YouWinTutorial);
}

void ProperTutorialMan::YouWinTutorialDone() {
    // The index moves only here, so a reload after a death plays the same map again.
    CurrentMap += 1;
    LoadTuteMap();
}

void ProperTutorialMan::EndTutorial() {
    if (Constants::NewDemoBuild) {
        LeaveToMenu::Quit();
    } else if (GameMaster* gm = GameMaster::Current()) {
        gm->LoadAiTuteAfterInterTitle();
    }
}

void ProperTutorialMan::CleanUp() {
    CurrentMap = 0;
    TuteMaps = nullptr;
    if (Music) engine::Destroy(Music.get());
    Music = nullptr;
}
