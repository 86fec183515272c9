/*
 * Measures a map record against the caps in two ways: how many records each list holds, and how
 * many cells its rectangles cover, singly and together. Each check returns an empty string when
 * all is well, or a sentence naming the list and the excess. FindFault runs every check and
 * returns the first sentence that isn't empty, so the order of its array decides which of several
 * excesses is reported.
 */
#include "maps/MapCaps.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

template <class R>
std::string CountFault(const char* list, const std::vector<R>& records, const char* what, std::size_t cap) {
    // The cap itself is allowed: 16 bases pass and 17 are refused.
    if (records.size() <= cap) return {};
    return std::string(list) + ": " + std::to_string(records.size()) + " " + what + ", more than the " +
           std::to_string(cap) + " a map may hold";
}

// Sizes are checked as 64-bit numbers: a zone's growth may be large before the caps refuse it.
std::string SideFault(const std::string& where, std::int64_t width, std::int64_t height) {
    if (width <= MapCaps::MaxFieldSide && height <= MapCaps::MaxFieldSide) return {};
    const std::string side = std::to_string(MapCaps::MaxFieldSide);
    return where + ": " + std::to_string(width) + " x " + std::to_string(height) + " cells, more than the " + side +
           " x " + side + " a map may hold";
}

// The extent function turns a record into its width and height, so one loop serves plain
// rectangles and growing zones alike. It stops at the first record that is too large.
template <class R, class F>
std::string EachSide(const char* list, const std::vector<R>& records, F extent) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto [width, height] = extent(records[i]);
        if (std::string fault = SideFault(std::string(list) + "[" + std::to_string(i) + "]", width, height);
            !fault.empty())
            return fault;
    }
    return {};
}

std::pair<std::int64_t, std::int64_t> Extent(const MapVolumeData& record) {
    return {record.Vol.Size.x, record.Vol.Size.y};
}

// The zone at its largest. A shrinking zone (G < 0) is largest at the start, so its growth counts
// as 0. Growth applies to both sides: a width of 10 with G = 60 gives 130, over the 128 allowed.
std::pair<std::int64_t, std::int64_t> GrownExtent(const MapExclusionZoneData& zone) {
    const std::int64_t growth = std::max(0, zone.G);
    return {zone.Vol.Size.x + 2 * growth, zone.Vol.Size.y + 2 * growth};
}

std::string FieldFault(const std::vector<MapVolumeData>& volumes) {
    if (volumes.empty()) return {};
    // The box starts from the first volume, not from 0, which would wrongly draw the origin into
    // it; hence the early return for an empty list.
    std::int64_t left = volumes[0].Vol.XMin(), right = volumes[0].Vol.XMax();
    std::int64_t bottom = volumes[0].Vol.YMin(), top = volumes[0].Vol.YMax();
    for (const MapVolumeData& volume : volumes) {
        left = std::min<std::int64_t>(left, volume.Vol.XMin());
        right = std::max<std::int64_t>(right, volume.Vol.XMax());
        bottom = std::min<std::int64_t>(bottom, volume.Vol.YMin());
        top = std::max<std::int64_t>(top, volume.Vol.YMax());
    }
    // The + 1 counts both edge cells: volumes over x 0..9 and 120..130 span 131 cells and are
    // refused, though each is small.
    return SideFault("Volumes (all together)", right - left + 1, top - bottom + 1);
}

}  // namespace

std::string MapCaps::FindFault(const MapData& map) {
    const std::string faults[] = {
        CountFault("SpawnPoints", map.SpawnPoints, "bases", MaxBases),
        CountFault("SpawnSquares", map.SpawnSquares, "spawn squares", MaxSpawnSquares),
        CountFault("MapBlocks", map.MapBlocks, "blocks", MaxBlocks),
        CountFault("RotBlocks", map.RotBlocks, "facings", MaxBlocks),
        CountFault("Pipes", map.Pipes, "pipe segments", MaxPipes),
        CountFault("FuelNodes", map.FuelNodes, "fuel nodes", MaxFuelNodes),
        CountFault("ExZones", map.ExZones, "zones", MaxZones),
        CountFault("Triggers", map.Triggers, "triggers", MaxZones),
        CountFault("Shops", map.Shops, "shops", MaxShops),
        CountFault("Volumes", map.Volumes, "volumes", MaxVolumes),
        EachSide("Volumes", map.Volumes, Extent),
        EachSide("Triggers", map.Triggers, Extent),
        EachSide("ExZones", map.ExZones, GrownExtent),
        FieldFault(map.Volumes),
    };
    for (const std::string& fault : faults)
        if (!fault.empty()) return fault;
    return {};
}
