#include "app/game/HeadlessReport.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "core/PersistentObject.h"
#include "core/services/OnlineServices.h"
#include "engine/AudioBackend.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/GetLocalSavedMaps.h"
#include "match/ArenaReport.h"
#include "match/GameMaster.h"
#include "match/InputScript.h"
#include "match/MatchFlow.h"
#include "match/PlayReport.h"

namespace {

constexpr DefaultMapType kBuiltInMaps[] = {
    DefaultMapType::Arena,          DefaultMapType::ArenaWithWall,    DefaultMapType::ArenaBomberman,
    DefaultMapType::ArenaMineCraft, DefaultMapType::ArenaCentreNodes, DefaultMapType::ArenaDiagonal,
    DefaultMapType::ArenaSidewar,   DefaultMapType::ArenaSuper};
constexpr const char* kBuiltInNames[] = {"Arena",          "ArenaWithWall",    "ArenaBomberman",
                                         "ArenaMineCraft", "ArenaCentreNodes", "ArenaDiagonal",
                                         "ArenaSidewar",   "ArenaSuper"};

std::optional<DefaultMapType> BuiltInMapNamed(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kBuiltInNames); ++i)
        if (name == kBuiltInNames[i]) return kBuiltInMaps[i];
    return std::nullopt;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::shared_ptr<MapData> ReadMapFile(const std::string& path) {
    return EndsWith(path, ".zvmap") ? GetLocalSavedMaps::Deserialize(path)
                                    : GetLocalSavedMaps::DeserializeJson(path);
}

// What --map names: the practice room, a built-in map type, or a map read from its file.
struct MapChoice {
    bool practice = false;
    DefaultMapType type = DefaultMapType::Custom;
    std::shared_ptr<MapData> record;
};

std::optional<MapChoice> ChooseMap(const std::string& name, std::string& error) {
    if (name == "practice") return MapChoice{true, DefaultMapType::Custom, nullptr};
    if (std::optional<DefaultMapType> type = BuiltInMapNamed(name)) return MapChoice{false, *type, nullptr};
    if (!engine::Files::Exists(name)) {
        error = "unknown map " + name + ": give a built-in map type (Arena, ArenaWithWall, ...), practice, " +
                "or the path of a map file";
        return std::nullopt;
    }
    std::shared_ptr<MapData> record = ReadMapFile(name);
    if (!record) {
        error = "the map file " + name + " could not be read";
        return std::nullopt;
    }
    return MapChoice{false, DefaultMapType::Custom, std::move(record)};
}

// The current match for the choice, with the arena's load requested.
void Launch(GameMaster& gm, const MapChoice& choice, bool mirror) {
    if (choice.practice) {
        gm.StartSearch();
    } else if (!choice.record) {
        gm.StartLocalMatch(choice.type, 1);
    } else {
        gm.CreateLocalMatchInfo(1);
        gm._Match->Map->MapType = DefaultMapType::Custom;
        gm._Match->Map->MapData = choice.record;
        gm.LoadArena();
    }
    // As a device seated on the right: it sees the map, and every seat, mirrored about x = 8.
    if (mirror) {
        if (PlayerInfo* mine = gm._Match->GetPlayer(Online().WhatsMyPeerID())) mine->OnMirroredSide = true;
    }
}

std::optional<InputScript> ReadScript(const std::string& path, std::string& error) {
    if (path.empty()) return InputScript();
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) {
        error = "the input script " + path + " could not be read";
        return std::nullopt;
    }
    std::optional<InputScript> script = InputScript::Parse(*text, error);
    if (!script) error = path + ": " + error;
    return script;
}

}  // namespace

bool RunHeadlessReport(const ReportRequest& request, std::string& error) {
    if (request.frames < 1) {
        error = "the report needs at least one frame: the arena is built at the end of the first";
        return false;
    }
    const std::optional<MapChoice> choice = ChooseMap(request.map, error);
    if (!choice) return false;
    std::optional<InputScript> script = ReadScript(request.script, error);
    if (!script) return false;
    engine::Random::InitState(request.seed);
    engine::World world;
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    MatchFlow::Register();
    // As the first scene's spawner would: the persistent object with the registry and the launcher.
    engine::Instantiate(PersistentTemplate::Name);
    GameMaster* gm = GameMaster::Current();
    if (!gm) {
        error = "the persistent object has no match launcher";
        return false;
    }
    Launch(*gm, *choice, request.mirror);
    for (int frame = 0; frame < request.frames; ++frame) {
        script->RunDue(frame);
        world.RunFrame();
    }
    engine::Json report = ArenaReport::Build();
    PlayReport::AddTo(report);
    std::printf("%s\n", engine::DumpJson(report).c_str());
    return true;
}
