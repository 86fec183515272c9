#pragma once
// A match's choice of map: the map type, the map record (shared, see MapData) and, for a random
// choice, the built-in type the host drew. Travels inside the lobby's match description and replays.

#include <memory>

#include "engine/Json.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"

struct MatchMapData {
    DefaultMapType MapType = DefaultMapType::Arena;
    std::shared_ptr<::MapData> MapData = std::make_shared<::MapData>();  // null: no map record
    int Rand = 0;

    // An independent copy of the map record, for building an arena that may mirror it in place
    // without touching the match's own record; null when there is none.
    std::shared_ptr<::MapData> CopyOfMapData() const {
        return MapData ? std::make_shared<::MapData>(*MapData) : nullptr;
    }
};

// {"MapType":0,"MapData":{...},"Rand":0}; a missing map record is written as null. A map record that
// no arena could be built from is refused like a wrong type.
void ToJson(engine::JsonWriter& w, const MatchMapData& choice);
void FromJson(engine::JsonReader& r, MatchMapData& choice);
