#pragma once
// Map preview pictures as sprites: each preview shown is stored among the engine's run-time
// pictures under a name of its own (one for a custom map's preview file, one for a resource
// map's), which a UI image then names as its sprite.

#include <string>

#include "maps/MapPreviewImage.h"

struct MapPreviewSprites {
    MapPreviewSprites() = delete;

    // Stores the picture and gives the sprite that shows it.
    static std::string Custom(const std::string& mapName, const MapPreviewImage& image);
    static std::string Resource(const std::string& mapName, const MapPreviewImage& image);

private:
    static std::string Store(std::string sprite, const MapPreviewImage& image);
};
