#pragma once
// What --map names and how its match begins: the practice room, the hub room, a built-in map type ("Arena",
// "ArenaSidewar", ...), a resource map or a custom map of the device by its name, or a map read
// from its file (".zvmap3", or a legacy ".zvmap"), played as a custom map in a local two-player match.

#include <memory>
#include <optional>
#include <string>

#include "maps/DefaultMapType.h"

class GameMaster;
class MapData;

struct MapChoice {
    bool practice = false;
    DefaultMapType type = DefaultMapType::Custom;
    std::shared_ptr<MapData> record;  // a map file's record; null for the others
    bool hub = false;                 // the walkable hub, which makes its own match

    // None, with the reason in error, for a name that is no map and a file that cannot be read.
    static std::optional<MapChoice> Named(const std::string& name, std::string& error);

    // Builds the current match through the launcher's entry for it and asks for the arena. mirror:
    // this device plays the right-hand seat, so the map and every seat are mirrored about x = 8.
    void Launch(GameMaster& gm, bool mirror) const;
};
