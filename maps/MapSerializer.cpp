/*
 * Turns a map record into JSON text and back. Reading fills a fresh record first and looks for
 * faults afterwards, so the caller receives either a record that passed both steps or null.
 */
#include "maps/MapSerializer.h"

#include "engine/Log.h"
#include "maps/MapBounds.h"
#include "maps/MapCaps.h"
#include "maps/MapRecordJson.h"

std::string MapSerializer::SerializeMap(const MapData& map) {
    return engine::ToJsonText(map);
}

std::shared_ptr<MapData> MapSerializer::DeSerializeMap(std::string_view json, std::string_view source) {
    const std::string what = FailureText + " " + std::string(source);
    auto map = std::make_shared<MapData>();
    if (!engine::FromJsonText(json, *map, what)) return nullptr;
    if (std::string fault = FindFault(*map); !fault.empty()) {
        engine::Log::Error(what + ": " + fault);
        return nullptr;
    }
    return map;
}

std::string MapSerializer::FindFault(const MapData& map) {
    if (std::string fault = MapBounds::FindFault(map); !fault.empty()) return fault;
    if (std::string fault = MapCaps::FindFault(map); !fault.empty()) return fault;
    for (std::size_t i = 0; i < map.Volumes.size(); ++i) {
        const Coord size = map.Volumes[i].Vol.Size;
        // Either side alone is enough to refuse: 0 x 5 fails on x. Only Volumes is tested here, as
        // zones may have zero size.
        if (size.x < 1 || size.y < 1) {
            return "Volumes[" + std::to_string(i) + "]: size " + size.ToString() + " below one cell";
        }
    }
    return {};
}
