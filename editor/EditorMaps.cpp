/*
 * Collects maps from three sources into one list: the built-in types, the resource maps, then the
 * custom files. Named searches that list from the front, so the order of the sources decides which
 * map a shared name means.
 */
#include "editor/EditorMaps.h"

#include "maps/DefaultMapData.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapData.h"
#include "maps/MapFilePath.h"
#include "maps/MapLoader.h"
#include "match/SpecialMatchType.h"

namespace {

struct BuiltInMap {
    const char* name;
    DefaultMapType type;
};

constexpr BuiltInMap kBuiltIn[] = {
    {"Arena", DefaultMapType::Arena},
    {"ArenaWithWall", DefaultMapType::ArenaWithWall},
    {"ArenaBomberman", DefaultMapType::ArenaBomberman},
    {"ArenaMineCraft", DefaultMapType::ArenaMineCraft},
    {"ArenaCentreNodes", DefaultMapType::ArenaCentreNodes},
    {"ArenaDiagonal", DefaultMapType::ArenaDiagonal},
    {"ArenaSidewar", DefaultMapType::ArenaSidewar},
    {"ArenaSuper", DefaultMapType::ArenaSuper},
};

}  // namespace

std::vector<EditorMaps::Listed> EditorMaps::BuiltIn() {
    std::vector<Listed> maps;
    for (const BuiltInMap& entry : kBuiltIn) {
        std::shared_ptr<MapData> map = DefaultMapData::MatchMapDataFromMapType(entry.type).MapData;
        // A type without a record is left out, unlike a custom file that cannot be read, which
        // stays listed with a null map.
        if (!map) continue;
        MapLoader::AddDefaults(*map, entry.type, SpecialMatchType::Local);
        map->Name = entry.name;
        map->Custom = true;  // complete now: nothing is added to it again
        maps.push_back({entry.name, std::move(map), false});
    }
    for (std::shared_ptr<MapData>& map : GetLocalSavedMaps::GetDefaultMapsFromResources()) {
        // Copied before the pointer is moved away on the next line.
        const std::string name = map->Name;
        maps.push_back({name, std::move(map), false});
    }
    return maps;
}

std::vector<EditorMaps::Listed> EditorMaps::Custom() {
    std::vector<Listed> maps;
    const std::string folder = MapFilePath::GetFilePath(false, false) + "/";
    // Two file types are read, this one first; a name saved in both appears twice.
    for (const std::string& name : GetLocalSavedMaps::GetFileNames(false, {MapFilePath::mapfiletype}))
        maps.push_back({name, GetLocalSavedMaps::Deserialize(folder + name + MapFilePath::mapfiletype), true});
    for (const std::string& name : GetLocalSavedMaps::GetFileNames(false, {MapFilePath::newmapfiletype}))
        maps.push_back({name, GetLocalSavedMaps::DeserializeJson(folder + name + MapFilePath::newmapfiletype), true});
    return maps;
}

std::vector<EditorMaps::Listed> EditorMaps::All() {
    std::vector<Listed> maps = BuiltIn();
    for (Listed& map : Custom()) maps.push_back(std::move(map));
    return maps;
}

// Builds the whole list on every call, which reads the custom files again. The first match ends
// the search even when its map is null, and a custom map called Arena loses to the built-in one.
std::shared_ptr<MapData> EditorMaps::Named(const std::string& name) {
    for (Listed& map : All())
        if (map.name == name) return map.map;
    return nullptr;
}
