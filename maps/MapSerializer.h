#pragma once
// Conversion between a map record and its ".zvmap3" text: one line of JSON.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "maps/MapData.h"

struct MapSerializer {
    MapSerializer() = delete;

    // Caps on what a map file may hold, far above any real map: its size in bytes, and the
    // records in each of its lists.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;
    static constexpr std::size_t MaxListRecords = 10000;

    static std::string SerializeMap(const MapData& map);
    // A new record read from the text; on any fault logs "Map deserialize failed!!" with the source
    // (a file name) and the reason, and gives null.
    static std::shared_ptr<MapData> DeSerializeMap(std::string_view json,
                                                   std::string_view source = "map text");

    // Why the arena could not be built from this record (a cell or size out of MapBounds, more
    // than MapCaps allows, a playable volume smaller than one cell), or empty when it can. Both
    // file formats refuse such records.
    static std::string FindFault(const MapData& map);
    // The text every refused map record is logged with.
    static inline const std::string FailureText = "Map deserialize failed!!";
};
