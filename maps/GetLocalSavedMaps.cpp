/*
 * Gathers maps from two sources: the text resources named in a list, and the files of the custom
 * map folder. GetMaps picks the source, and each file then goes through the reader for its format,
 * binary or JSON. The readers give null for a map they refuse, and the collecting loops skip it,
 * so the lists hold no null pointers. Legacy maps also have their bases corrected before they are
 * handed out.
 */
#include "maps/GetLocalSavedMaps.h"

#include "core/Constants.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "maps/MapBinaryFormat.h"
#include "maps/MapFilePath.h"
#include "maps/MapSerializer.h"

namespace Files = engine::Files;

namespace {

// The path must end in the extension, as the results of a listing for that extension do.
// "Fort.zvmap" with ".zvmap" keeps 10 - 6 = 4 characters, "Fort".
std::string WithoutExtension(const std::string& path, const std::string& extension) {
    std::string name = Files::FileName(path);
    return name.substr(0, name.size() - extension.size());
}

std::string ListResource() {
    return Constants::ResourcesDefaultMapFolder + "/" + Constants::ResourcesDefaultMapListName;
}

}  // namespace

std::optional<std::string> GetLocalSavedMaps::ResourceText(const std::string& resource) {
    const std::string path = Files::Join(Files::ResourcesPath(), resource + ".txt");
    if (!Files::Exists(path)) return std::nullopt;
    return Files::ReadAllText(path, MapSerializer::MaxFileBytes);
}

std::vector<std::string> GetLocalSavedMaps::GetListOfDefaultMapsFromResources() {
    std::vector<std::string> names;
    std::optional<std::string> text = ResourceText(ListResource());
    if (!text) return names;
    std::string piece;
    for (char c : *text) {
        // Each line end character closes a piece, so "A\r\nB" gives "A", "" and "B". Callers have
        // to skip the empty names.
        if (c == '\n' || c == '\r') {
            names.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last line may have no line end, so the rest is added after the loop. An empty text
    // therefore gives one empty name, not an empty list.
    names.push_back(piece);
    return names;
}

// Names are not merged across extensions: a map present with two of the asked extensions appears
// twice.
std::vector<std::string> GetLocalSavedMaps::GetFileNames(bool defalt,
                                                         const std::vector<std::string>& fileExtension) {
    std::vector<std::string> names;
    const std::string folder = MapFilePath::GetFilePath(defalt, false);
    for (const std::string& extension : fileExtension) {
        for (const std::string& path : Files::ListFiles(folder, extension)) {
            names.push_back(WithoutExtension(path, extension));
        }
    }
    return names;
}

std::vector<std::shared_ptr<MapData>> GetLocalSavedMaps::GetMaps(bool defalt) {
    // The built-in maps come from the resources here, not from the built-in folder that
    // GetFileNames lists.
    if (defalt) return GetDefaultMapsFromResources();
    std::vector<std::shared_ptr<MapData>> maps;
    const std::string folder = MapFilePath::GetFilePath(false, false);
    for (const std::string& path : Files::ListFiles(folder, MapFilePath::mapfiletype)) {
        if (auto map = Deserialize(path)) maps.push_back(map);
    }
    for (const std::string& path : Files::ListFiles(folder, MapFilePath::newmapfiletype)) {
        if (auto map = DeserializeJson(path)) maps.push_back(map);
    }
    return maps;
}

std::vector<std::shared_ptr<MapData>> GetLocalSavedMaps::GetDefaultMapsFromResources() {
    std::vector<std::shared_ptr<MapData>> maps;
    for (const std::string& name : GetListOfDefaultMapsFromResources()) {
        if (name.empty()) continue;
        // A listed name becomes part of a file path, so it must pass as a plain file name before
        // it is joined to the folder.
        if (!Files::IsSafeFileName(name)) {
            engine::Log::Error(MapSerializer::FailureText + " resource name \"" + name + "\" refused");
            continue;
        }
        const std::string resource = Constants::ResourcesDefaultMapFolder + "/" + name;
        std::optional<std::string> text = ResourceText(resource);
        // An absent or empty resource is skipped before parsing, without a log entry from this
        // loop.
        if (!text || text->empty()) continue;
        if (auto map = MapSerializer::DeSerializeMap(*text, resource)) maps.push_back(map);
    }
    return maps;
}

std::shared_ptr<MapData> GetLocalSavedMaps::Deserialize(const std::string& filepath) {
    std::optional<ByteArray> bytes = Files::ReadAllBytes(filepath, MapSerializer::MaxFileBytes);
    if (!bytes) {
        engine::Log::Error(MapSerializer::FailureText + " " + Files::FileName(filepath) + ": cannot be read");
        return nullptr;
    }
    std::shared_ptr<MapData> map = MapBinaryFormat::Read(*bytes, Files::FileName(filepath));
    // Read gives null for a refused file, which CorrectBases accepts, so no check is needed in
    // between.
    CorrectBases(map.get());
    return map;
}

std::shared_ptr<MapData> GetLocalSavedMaps::DeserializeJson(const std::string& filepath) {
    std::optional<std::string> text = Files::ReadAllText(filepath, MapSerializer::MaxFileBytes);
    if (!text) {
        engine::Log::Error(MapSerializer::FailureText + " " + Files::FileName(filepath) + ": cannot be read");
        return nullptr;
    }
    return MapSerializer::DeSerializeMap(*text, Files::FileName(filepath));
}

void GetLocalSavedMaps::CorrectBases(MapData* map) {
    if (!map) return;
    for (MapBase& base : map->SpawnPoints) {
        // With AJ false, an E of 20 gives NE 20. AJ stays false and E is kept, so a second run
        // gives the same result.
        if (!base.AJ) base.NE = base.E.value_or(MapBase::DefaultStartingEnergy);
    }
}
