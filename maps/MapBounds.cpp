/*
 * Checks that the positions and areas of a map stay within the cell range used by the match
 * messages. FindFault walks the lists in a fixed order and hands each record to one Check, which
 * keeps the first fault as text with the list name and index. An empty text means that no fault
 * was found.
 */
#include "maps/MapBounds.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/net/MatchMessages.h"

namespace {

// Held in 64 bits so that comparisons and sums of two int values cannot overflow.
constexpr std::int64_t Bound = MatchMessages::MaxCellMagnitude;

std::string Text(Coord c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

bool Within(std::int64_t v) {
    return v >= -Bound && v <= Bound;
}

// Keeps the first fault found.
class Check {
public:
    void Cell(const std::string& where, Coord cell) {
        if (fault_.empty() && !(Within(cell.x) && Within(cell.y))) {
            fault_ = where + ": cell " + Text(cell) + " outside " + Range();
        }
    }
    void Rect(const std::string& where, const CoordRect& rect) {
        Cell(where, rect.Position);
        // The last covered cell, not the one after it: position 3 with size 4 covers 3 to 6.
        // Widening before the addition keeps a huge size from wrapping round to a value that seems
        // in range.
        const std::int64_t right = std::int64_t{rect.Position.x} + rect.Size.x - 1;
        const std::int64_t top = std::int64_t{rect.Position.y} + rect.Size.y - 1;
        // Negative sizes are refused separately, since their computed end could still lie within
        // the range.
        if (fault_.empty() && (rect.Size.x < 0 || rect.Size.y < 0 || !Within(right) || !Within(top))) {
            fault_ = where + ": size " + Text(rect.Size) + " at " + Text(rect.Position) +
                     " reaches outside " + Range();
        }
    }
    // Only the magnitude is limited here, so a negative growth within the range passes.
    void Growth(const std::string& where, int cellsPerSide) {
        if (fault_.empty() && !Within(cellsPerSide)) {
            fault_ = where + ": growth " + std::to_string(cellsPerSide) + " outside " + Range();
        }
    }

    template <class R, class F>
    void Each(const char* list, const std::vector<R>& records, F check) {
        // Stops at the first fault, which also saves building the location text for the remaining
        // records.
        for (std::size_t i = 0; i < records.size() && fault_.empty(); ++i) {
            check(std::string(list) + "[" + std::to_string(i) + "]", records[i]);
        }
    }

    const std::string& fault() const { return fault_; }

private:
    static std::string Range() { return std::to_string(-Bound) + ".." + std::to_string(Bound); }

    std::string fault_;
};

}  // namespace

std::string MapBounds::FindFault(const MapData& map) {
    Check c;
    auto volume = [&](const std::string& where, const MapVolumeData& v) { c.Rect(where, v.Vol); };
    // Takes the common base class, so one check serves fuel nodes, blocks, facing blocks and
    // shops.
    auto item = [&](const std::string& where, const MapGridItem& i) { c.Cell(where, i.GetPosition()); };
    c.Each("Volumes", map.Volumes, volume);
    c.Each("Triggers", map.Triggers, volume);
    // Exclusion zones need their growth checked as well as their rectangle, so they cannot share
    // the volume check.
    c.Each("ExZones", map.ExZones, [&](const std::string& where, const MapExclusionZoneData& zone) {
        c.Rect(where, zone.Vol);
        c.Growth(where, zone.G);
    });
    c.Each("SpawnSquares", map.SpawnSquares,
           [&](const std::string& where, const MapSpawnSquareData& s) { c.Cell(where, s.P); });
    c.Each("SpawnPoints", map.SpawnPoints,
           [&](const std::string& where, const MapBase& b) { c.Cell(where, b.Wall); });
    c.Each("Pipes", map.Pipes,
           [&](const std::string& where, const MapPipeSegmentData& p) { c.Cell(where, p.Pos); });
    c.Each("FuelNodes", map.FuelNodes, item);
    c.Each("MapBlocks", map.MapBlocks, item);
    c.Each("RotBlocks", map.RotBlocks, item);
    c.Each("Shops", map.Shops, item);
    return c.fault();
}
