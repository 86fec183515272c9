#pragma once
// The built-in art, one function per theme file, each adding its names to the registry's table.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/ArtRegistry.h"

namespace engine::sdl {

struct ArtNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using ArtTable = std::unordered_map<std::string, ArtEntry, ArtNameHash, std::equal_to<>>;

void AddShapeArt(ArtTable& table);
void AddArenaArt(ArtTable& table);
void AddEnergyArt(ArtTable& table);
void AddZaptorArt(ArtTable& table);
void AddEffectArt(ArtTable& table);
void AddFigureArt(ArtTable& table);
void AddReceptacleArt(ArtTable& table);

}  // namespace engine::sdl
