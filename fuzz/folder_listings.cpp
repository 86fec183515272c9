// The custom maps and replays folders as the menus list them: the input is file names split at NUL
// bytes (the first byte of each picks the folder, the rest is the name), each made a file of a
// small map or replay. A listing gives each file of its kind once and nothing else.
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Files.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapFilePath.h"
#include "match/ReplayFilePaths.h"
#include "match/ViewReplays.h"

namespace {

constexpr std::size_t kMaxFiles = 64;
constexpr const char* kMap =
    R"({"Name":"M","Custom":true,"Volumes":[{"Vol":{"Position":{"x":0,"y":0},"Size":{"x":15,"y":11}}}]})";
constexpr const char* kReplay = R"({"MatchData":{},"Turns":[],"Moves":[]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder();
    engine::LogCapture quiet;
    std::error_code ignored;
    std::filesystem::remove_all(engine::Files::PersistentDataPath(), ignored);
    const std::string maps = MapFilePath::GetFilePath(false, false);
    const std::string replays = ReplayFilePaths::GetFilePath();
    std::set<std::string> mapNames, replayFiles;
    for (const std::string& entry : fuzz::Arguments(data, size)) {
        if (entry.size() < 2 || mapNames.size() + replayFiles.size() >= kMaxFiles) continue;
        const bool map = entry[0] % 2 == 0;
        const std::string name = entry.substr(1) + (map ? MapFilePath::newmapfiletype : ReplayFilePaths::rectype);
        if (!engine::Files::IsSafeFileName(name)) continue;
        const std::string path = engine::Files::Join(map ? maps : replays, name);
        if (!engine::Files::WriteAllText(path, map ? kMap : kReplay)) continue;
        if (map) {
            mapNames.insert(entry.substr(1));
        } else {
            replayFiles.insert(path);
        }
    }
    const std::vector<std::string> listed = GetLocalSavedMaps::GetFileNames(false, {MapFilePath::newmapfiletype});
    fuzz::Check(std::set<std::string>(listed.begin(), listed.end()) == mapNames && listed.size() == mapNames.size(),
                "the custom maps listed are the map files, each once");
    fuzz::Check(GetLocalSavedMaps::GetMaps(false).size() == mapNames.size(), "every custom map file reads");
    std::set<std::string> read;
    for (const auto& recording : ViewReplays::GetSavedMatchRecordings()) read.insert(recording->FilePath);
    fuzz::Check(read == replayFiles, "the replays listed are the replay files");
    return 0;
}
