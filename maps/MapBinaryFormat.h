#pragma once
// The legacy map file (".zvmap") in our tagged binary container: every field of the record under
// its own name, the legacy fields E and F included when present. Lists and fields that an older
// file lacks read as a new record has them (an absent list is an empty list). The reader never
// lets the file choose a type: a field of the wrong type or out of range refuses the whole file.

#include <memory>
#include <string_view>

#include "maps/MapData.h"
#include "maps/TaggedBinary.h"

struct MapBinaryFormat {
    MapBinaryFormat() = delete;

    // For tests and tools: the game itself never writes this format.
    static ByteArray Write(const MapData& map);
    // On any fault logs "Map deserialize failed!!" with the source and the reason and gives null.
    static std::shared_ptr<MapData> Read(const ByteArray& bytes, std::string_view source);
};
