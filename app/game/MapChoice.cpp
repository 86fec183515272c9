#include "app/game/MapChoice.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

#include "app/game/NameChoice.h"
#include "core/DirectionTools.h"
#include "core/services/OnlineServices.h"
#include "editor/EditorMaps.h"
#include "engine/Files.h"
#include "engine/SceneManager.h"
#include "frontend/world/HubRoom.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapData.h"
#include "match/GameMaster.h"

namespace {

constexpr DefaultMapType kBuiltInMaps[] = {
    DefaultMapType::Arena,          DefaultMapType::ArenaWithWall,    DefaultMapType::ArenaBomberman,
    DefaultMapType::ArenaMineCraft, DefaultMapType::ArenaCentreNodes, DefaultMapType::ArenaDiagonal,
    DefaultMapType::ArenaSidewar,   DefaultMapType::ArenaSuper,       DefaultMapType::Random,
    DefaultMapType::Procedural};
constexpr const char* kBuiltInNames[] = {"Arena",          "ArenaWithWall",    "ArenaBomberman",
                                         "ArenaMineCraft", "ArenaCentreNodes", "ArenaDiagonal",
                                         "ArenaSidewar",   "ArenaSuper",       "Random",
                                         "Procedural"};
static_assert(std::size(kBuiltInMaps) == std::size(kBuiltInNames));
constexpr const char* kPractice = "practice";
constexpr const char* kHub = "hub";

// In any letter case: "arena" is the built-in map, never a file or folder of that name.
std::optional<DefaultMapType> BuiltInMapNamed(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kBuiltInNames); ++i)
        if (SameLetters(name, kBuiltInNames[i])) return kBuiltInMaps[i];
    return std::nullopt;
}

// The built-in types, practice, then the resource and custom maps by name.
std::vector<std::string> MapNames() {
    std::vector<std::string> names(std::begin(kBuiltInNames), std::end(kBuiltInNames));
    names.push_back(kPractice);
    names.push_back(kHub);
    for (const EditorMaps::Listed& listed : EditorMaps::All())
        if (!BuiltInMapNamed(listed.name)) names.push_back(listed.name);
    return names;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::shared_ptr<MapData> ReadMapFile(const std::string& path) {
    return EndsWith(path, ".zvmap") ? GetLocalSavedMaps::Deserialize(path)
                                    : GetLocalSavedMaps::DeserializeJson(path);
}

// This device plays the right-hand seat: the arena mirrors the map and every seat, so each player
// is shown on the other side, and faces, builds, aims and is heard from there.
void SitOnTheRight(OldMatch& match) {
    for (auto& p : match.Players) p->LeftOrRight = DirectionTools::Reverse(p->LeftOrRight);
    if (PlayerInfo* mine = match.GetPlayer(Online().WhatsMyPeerID())) mine->OnMirroredSide = true;
}

// A map of its own seats each player on its team's spawn squares, in their order; players of a team
// the map has no square for keep the default seats.
void SeatOnSpawnSquares(OldMatch& match, const MapData& map) {
    std::map<int, int> seated;  // per team, the players seated so far
    for (auto& player : match.Players) {
        std::vector<const MapSpawnSquareData*> squares;
        for (const MapSpawnSquareData& square : map.SpawnSquares)
            if (square.T == player->TeamNum) squares.push_back(&square);
        if (squares.empty()) continue;
        std::stable_sort(squares.begin(), squares.end(), [](const auto* a, const auto* b) { return a->O < b->O; });
        int& before = seated[player->TeamNum];
        player->SpawnPos = squares[static_cast<std::size_t>(before) % squares.size()]->P;
        ++before;
    }
}

}  // namespace

std::optional<MapChoice> MapChoice::Named(const std::string& name, std::string& error) {
    if (SameLetters(name, kPractice)) return MapChoice{true, DefaultMapType::Custom, nullptr};
    if (SameLetters(name, kHub)) return MapChoice{false, DefaultMapType::Custom, nullptr, true};
    if (std::optional<DefaultMapType> type = BuiltInMapNamed(name)) return MapChoice{false, *type, nullptr};
    for (const EditorMaps::Listed& listed : EditorMaps::All()) {
        if (!SameLetters(listed.name, name)) continue;
        if (listed.map) return MapChoice{false, DefaultMapType::Custom, listed.map};
        error = "the custom map " + name + " could not be read";
        return std::nullopt;
    }
    // A path that is there but cannot be followed (a link loop, a folder without access) is no
    // unknown map: say what is wrong with it.
    std::error_code unreachable;
    (void)std::filesystem::status(name, unreachable);
    if (unreachable && unreachable != std::errc::no_such_file_or_directory) {
        error = "the map file " + name + " cannot be read: " + unreachable.message();
        return std::nullopt;
    }
    if (engine::Files::IsDirectory(name)) {
        error = name + " is a folder, not a map file";
        return std::nullopt;
    }
    if (!engine::Files::Exists(name)) {
        error = UnknownName("map", name, MapNames()) + " (or give the path of a map file)";
        return std::nullopt;
    }
    std::shared_ptr<MapData> record = ReadMapFile(name);
    if (!record) {
        error = "the map file " + name + " could not be read";
        return std::nullopt;
    }
    return MapChoice{false, DefaultMapType::Custom, std::move(record)};
}

void MapChoice::Launch(GameMaster& gm, bool mirror) const {
    if (hub) {
        engine::SceneManager::LoadScene(HubRoom::SceneName);
        return;
    }
    if (practice) {
        gm.StartSearch();
    } else if (!record) {
        gm.StartLocalMatch(type, 1);
    } else {
        gm.CreateLocalMatchInfo(1);
        gm._Match->Map->MapType = DefaultMapType::Custom;
        gm._Match->Map->MapData = record;
        SeatOnSpawnSquares(*gm._Match, *record);
        gm.LoadArena();
    }
    if (mirror) SitOnTheRight(*gm._Match);
}
