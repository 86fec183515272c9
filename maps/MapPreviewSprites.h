#pragma once
// The sprite names under which map preview pictures are shown: one for a custom map's preview
// file, one for a resource map's.

#include <string>

struct MapPreviewSprites {
    MapPreviewSprites() = delete;

    static std::string Custom(const std::string& mapName) { return "MapPreview/Custom/" + mapName; }
    static std::string Resource(const std::string& mapName) { return "MapPreview/Resource/" + mapName; }
};
