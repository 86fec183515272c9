#pragma once
// The pictures the menus show for the map types Arena to Procedural: each built-in map as its
// arena looks, a question mark of fuel nodes for Random (and so for custom maps without a preview
// of their own), and a sample of a generated map for Procedural.

#include <string>

#include "maps/DefaultMapImages.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"

struct DefaultMapPictures {
    DefaultMapPictures() = delete;

    static constexpr int Count = static_cast<int>(DefaultMapType::Procedural) + 1;

    // The map record a type's picture shows, with the loader's defaults (bases, pipes, corner walls).
    static MapData Shown(DefaultMapType type);
    static std::string SpriteName(DefaultMapType type);
    // Gives images the sprite names of the ten pictures, and makes the pictures when they are to be
    // drawn: once per run, since the pictures outlive the scene.
    static void Give(DefaultMapImages& images, bool drawn);
};
