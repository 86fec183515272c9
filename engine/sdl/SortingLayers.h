#pragma once
// The game's sorting layers, back to front: "BG", "Default", "ontop", "ontopofontop", "megaontop",
// "ultraontop". Renderers draw layer by layer, then by sorting order within a layer.

#include <string_view>

namespace engine::sdl {

// The layer's place, back to front; a name not listed counts as "Default" (logged once per name).
int SortingLayerRank(std::string_view name);

}  // namespace engine::sdl
