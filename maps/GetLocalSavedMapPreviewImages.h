#pragma once
// Reads map preview pictures: the ".zvmap2" files of the built-in or custom preview folder, and
// the previews that come with the resource maps.

#include <map>
#include <optional>
#include <string>

#include "maps/MapPreviewImage.h"

struct GetLocalSavedMapPreviewImages {
    GetLocalSavedMapPreviewImages() = delete;

    // Map name (the file name without extension) to picture; files that give no picture are left
    // out, and a missing folder gives none.
    static std::map<std::string, MapPreviewImage> GetMapPreviewImages(bool defalt);
    // The picture of one preview file; nothing when the file is missing or not a preview.
    static std::optional<MapPreviewImage> GetSpriteFromPath(const std::string& FilePath);
    // For each resource map name, its picture "DefaultMaps/PreviewImages/" + name + "MAPPREVIEWIMG"
    // (a ".zvmap2" file in the resources folder); names without a picture are left out.
    static std::map<std::string, MapPreviewImage> GetMapPreviewImagesFromResources();
};
