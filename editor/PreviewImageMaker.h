#pragma once
// The preview picture of a saved map: the map record drawn as the map lists draw the built-in maps
// (floor, pipes, bases, fuel nodes, blocks), its volumes centred, at the previews' 502 x 256.

#include <string>

#include "maps/MapPreviewImage.h"

class MapData;

struct PreviewImageMaker {
    PreviewImageMaker() = delete;

    static MapPreviewImage Draw(const MapData& map);
    // Writes the drawn picture as name + ".zvmap2" into folder (the custom maps' preview folder);
    // false, logged, on failure. Touches nothing of the scene: saves run it off the main thread.
    static bool SaveCustomMapPreviewImage(const MapPreviewImage& image, const std::string& folder,
                                          const std::string& name);
};
