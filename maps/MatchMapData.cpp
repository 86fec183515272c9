/*
 * Writes and reads a match's map choice, telling three cases apart on reading: a record, an
 * explicit null and a missing key, which keeps the present record.
 */
#include "maps/MatchMapData.h"

#include "maps/MapRecordJson.h"
#include "maps/MapSerializer.h"

void ToJson(engine::JsonWriter& w, const MatchMapData& choice) {
    w.Put("MapType", choice.MapType);
    if (choice.MapData) {
        w.Put("MapData", *choice.MapData);
    } else {
        w.Put("MapData", engine::Json(nullptr));
    }
    w.Put("Rand", choice.Rand);
}

void FromJson(engine::JsonReader& r, MatchMapData& choice) {
    int type = static_cast<int>(choice.MapType);
    r.Get("MapType", type);
    if (IsValidDefaultMapType(type)) {
        choice.MapType = static_cast<DefaultMapType>(type);
    } else {
        r.Fail("MapType: " + std::to_string(type) + " out of range");
    }
    if (r.Has("MapData")) {
        // Reading into a new record leaves the old one unchanged for others who share it.
        auto map = std::make_shared<MapData>();
        r.Get("MapData", *map);
        if (std::string fault = MapSerializer::FindFault(*map); !fault.empty()) r.Fail("MapData." + fault);
        choice.MapData = map;
    } else if (r.json().contains("MapData")) {
        // Needed because a new choice starts with an empty record, not null.
        choice.MapData = nullptr;  // written as null
    }
    r.Get("Rand", choice.Rand);
}
