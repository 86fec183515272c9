/*
 * Collects preview pictures by map name, from a folder or from the list of resource maps. Both
 * collectors read each picture through GetSpriteFromPath and drop those that give nothing, so one
 * bad file does not cost the others.
 */
#include "maps/GetLocalSavedMapPreviewImages.h"

#include "core/Constants.h"
#include "engine/Files.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapFilePath.h"

namespace Files = engine::Files;

std::map<std::string, MapPreviewImage> GetLocalSavedMapPreviewImages::GetMapPreviewImages(bool defalt) {
    std::map<std::string, MapPreviewImage> images;
    const std::string& extension = MapFilePath::previewImagetype;
    for (const std::string& path : Files::ListFiles(MapFilePath::GetFilePath(defalt, true), extension)) {
        std::string name = Files::FileName(path);
        // Relies on the listing giving only names that end in the extension; a shorter name would
        // make the subtraction wrap around. "Fort.zvmap2" is 11 characters, less 7 leaves "Fort".
        name.resize(name.size() - extension.size());
        if (auto image = GetSpriteFromPath(path)) images.insert_or_assign(name, std::move(*image));
    }
    return images;
}

std::optional<MapPreviewImage> GetLocalSavedMapPreviewImages::GetSpriteFromPath(const std::string& FilePath) {
    if (!Files::Exists(FilePath)) return std::nullopt;
    // The size limit applies while reading, before the bytes are interpreted.
    std::optional<ByteArray> bytes = Files::ReadAllBytes(FilePath, MapPreviewImage::MaxFileBytes);
    if (!bytes) return std::nullopt;
    return MapPreviewImage::FromFile(*bytes, Files::FileName(FilePath));
}

std::map<std::string, MapPreviewImage> GetLocalSavedMapPreviewImages::GetMapPreviewImagesFromResources() {
    std::map<std::string, MapPreviewImage> images;
    const std::string folder =
        Files::Join(Files::Join(Files::ResourcesPath(), Constants::ResourcesDefaultMapFolder),
                    Constants::PreviewImagesMapFolder);
    for (const std::string& name : GetLocalSavedMaps::GetListOfDefaultMapsFromResources()) {
        // The name comes from a text list and becomes part of a path, so it is checked with its
        // suffix before any file is touched. Empty names come from line ends in the list.
        if (name.empty() || !Files::IsSafeFileName(name + Constants::PreviewImgAddendum)) continue;
        const std::string path =
            Files::Join(folder, name + Constants::PreviewImgAddendum + MapFilePath::previewImagetype);
        if (auto image = GetSpriteFromPath(path)) images.insert_or_assign(name, std::move(*image));
    }
    return images;
}
