/*
 * Checks both map lists by reading them through the loaders GetLocalSavedMaps, MapSerializer and
 * ProperTutorialMan. The built-in list is followed to each map it names, while the mission list is
 * parsed as a whole. Checking stops at the first fault, so error describes one problem, and the
 * built-in list's comes first.
 */
#include "app/game/ResourceListsCheck.h"

#include <optional>
#include <vector>

#include "core/Constants.h"
#include "engine/Files.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapSerializer.h"
#include "tutorial/ProperTutorialMan.h"

namespace Files = engine::Files;

namespace {

// Resources are named without folder root or extension; this rebuilds the file path for the
// messages and for the existence test.
std::string PathOf(const std::string& resource) {
    return Files::Join(Files::ResourcesPath(), resource + ".txt");
}

// The list's text, or none with why in error.
std::optional<std::string> ListText(const std::string& resource, std::string& error) {
    const std::string path = PathOf(resource);
    std::optional<std::string> text = GetLocalSavedMaps::ResourceText(resource);
    if (!text) error = "the resource list " + path + (Files::Exists(path) ? " cannot be read" : " is missing");
    return text;
}

// Why the listed map cannot be offered, or empty.
std::string MapFault(const std::string& name) {
    // The name becomes part of a path below, so it has to pass as a plain file name before
    // anything is read.
    if (!Files::IsSafeFileName(name)) return "is no file name";
    const std::string resource = Constants::ResourcesDefaultMapFolder + "/" + name;
    const std::optional<std::string> text = GetLocalSavedMaps::ResourceText(resource);
    if (!text) return "has no map text " + PathOf(resource);
    const std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(*text, resource);
    if (!map) return "does not read as a map (the line above says why)";
    // The name inside the map must equal the listed one exactly, including letter case.
    if (map->Name != name) return "holds a map named \"" + map->Name + "\"";
    return {};
}

bool CheckBuiltInMapList(std::string& error) {
    const std::string resource = Constants::ResourcesDefaultMapFolder + "/" + Constants::ResourcesDefaultMapListName;
    if (!ListText(resource, error)) return false;
    int listed = 0;
    for (const std::string& name : GetLocalSavedMaps::GetListOfDefaultMapsFromResources()) {
        // Blank entries are skipped and not counted, so a list made up only of them is reported as
        // naming no map.
        if (name.empty()) continue;
        ++listed;
        if (const std::string fault = MapFault(name); !fault.empty()) {
            error = "the resource list " + PathOf(resource) + " names \"" + name + "\", which " + fault;
            return false;
        }
    }
    if (listed == 0) error = "the resource list " + PathOf(resource) + " names no map";
    return listed > 0;
}

bool CheckMissionMapList(std::string& error) {
    const std::optional<std::string> text = ListText(ProperTutorialMan::MapsResource, error);
    if (!text) return false;
    int unread = 0;
    // The result holds only the lines that could be read, so the total is both counts together: 8
    // maps and 2 unread lines are reported as 2 of its 10.
    const std::size_t maps = ProperTutorialMan::ParseTuteMaps(*text, &unread).size();
    const std::string path = PathOf(ProperTutorialMan::MapsResource);
    if (unread > 0) {
        error = "the resource list " + path + " has " + std::to_string(unread) + " of its " +
                std::to_string(maps + unread) + " map lines unreadable (the lines above say which)";
        return false;
    }
    if (maps == 0) error = "the resource list " + path + " holds no map";
    return maps > 0;
}

}  // namespace

bool CheckResourceLists(std::string& error) {
    // The mission list is not looked at when the built-in list fails, which keeps the first
    // message in error.
    return CheckBuiltInMapList(error) && CheckMissionMapList(error);
}
