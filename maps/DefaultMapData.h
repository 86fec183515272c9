#pragma once
// The maps that come with the game, held in code: eight built-in maps as short ".zvmap3" texts that
// give only their fuel nodes and blocks (the loader adds the rest from its defaults), and the
// practice room, a complete map.

#include <optional>
#include <string>

#include "maps/DefaultMapType.h"
#include "maps/MatchMapData.h"

struct DefaultMapData {
    DefaultMapData() = delete;

    static const std::string& Arena();
    static const std::string& ArenaWithWall();
    static const std::string& Bomberman();
    static const std::string& MineCraft();
    static const std::string& CentreNodes();
    static const std::string& Diagonal();
    static const std::string& Sidewar();
    static const std::string& Super();
    static const std::string& Practice();

    // The text of the built-in types 0 to 7; nothing for every other type.
    static std::optional<std::string> GetDefaultMap(DefaultMapType whichone);
    // A new choice of that type holding its built-in map, or no map record for other types.
    static MatchMapData MatchMapDataFromMapType(DefaultMapType maptype);
    // The name shown in map lists; "Arena" for Custom and anything unknown.
    static std::string GetDefaultMapName(DefaultMapType whichone);
    // One arena scene serves every map.
    static std::string DefaultMapToSceneName(const MatchMapData& matchmapdata);
};
