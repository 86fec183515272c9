/*
 * Turns a layer name into its index in a fixed back-to-front table, so that layers compare as
 * plain integers.
 */
#include "engine/sdl/SortingLayers.h"

#include <set>
#include <string>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

constexpr std::string_view kLayers[] = {"BG", "JustBehind", "Default", "ontop", "ontopofontop", "megaontop", "ultraontop"};
// Must stay the index of "Default" in kLayers: a layer inserted before that entry shifts it.
constexpr int kDefaultRank = 2;

}  // namespace

int SortingLayerRank(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kLayers)); ++i)
        if (kLayers[i] == name) return i;
    static std::set<std::string, std::less<>> reported;
    if (!reported.contains(name)) {
        reported.emplace(name);
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawn with \"Default\"");
    }
    return kDefaultRank;
}

}  // namespace engine::sdl
