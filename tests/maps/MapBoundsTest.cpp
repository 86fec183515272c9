// Both map readers refuse cells, sizes and list lengths that no real map holds, and the map files
// are read only when regular and within their size cap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "core/net/MatchMessages.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapBinaryFormat.h"
#include "maps/MapCaps.h"
#include "maps/MapRecordFields.h"
#include "maps/MapSerializer.h"
#include "support/CappedMap.h"

namespace {

namespace Files = engine::Files;

// Taken from the message code, while the expected texts spell out 4096, so a change to the
// constant shows up here.
constexpr int Bound = MatchMessages::MaxCellMagnitude;

// One valid volume and nothing else, so a refusal comes from the single change a case makes. It
// holds index 0, which is why a volume pushed by a case is reported as Volumes[1].
MapData Playable() {
    MapData map;
    map.Volumes.push_back({CoordRect({0, 0}, {15, 11})});
    return map;
}

// "read" when either reader accepts the map, else the fault when both logged it, else both lines.
std::string RefusalOfBothReaders(const MapData& map) {
    // A new capture for each call, made before the readers run, so the line count below covers
    // this map alone. The JSON reader runs first, so its line is Lines()[0] and the legacy
    // reader's is Lines()[1].
    engine::LogCapture log;
    const bool json = MapSerializer::DeSerializeMap(MapSerializer::SerializeMap(map), "m.zvmap3") != nullptr;
    const bool binary = MapBinaryFormat::Read(MapBinaryFormat::Write(map), "m.zvmap") != nullptr;
    // One accepting reader is enough for "read", so an expected fault text matches only when both
    // refuse.
    if (json || binary) return "read";
    if (log.Lines().size() != 2) return "not logged once by each";
    const std::string& first = log.Lines()[0].text;
    // The legacy reader's line is the source and the fault; the JSON line ends with the same fault.
    const std::string prefix = MapSerializer::FailureText + " m.zvmap: ";
    const std::string& second = log.Lines()[1].text;
    // On a mismatch the raw log text is returned, so the failing comparison prints what was really
    // logged.
    if (second.rfind(prefix, 0) != 0) return second;
    // What follows the prefix is the bare fault, for example "Shops[0]: cell (-4097, 0) outside
    // -4096..4096", and the JSON line must end with the same words.
    const std::string expected = second.substr(prefix.size());
    if (!first.ends_with(": " + expected)) return first + " / " + second;
    return expected;
}

TEST(MapBounds, CellsAndSizesOutsideTheMessageBoundsAreRefusedByBothReaders) {
    struct Case {
        std::function<void(MapData&)> change;
        std::string fault;
    };
    const std::string range = " outside -4096..4096";
    // Each entry breaks one field of one list. The int extremes matter because adding a size or
    // growth to them would overflow, so a reader has to refuse them without doing that sum in int.
    const std::vector<Case> cases = {
        {[](MapData& m) {
             m.MapBlocks.push_back(MapBlock({INT_MAX, 0}, Things::Wall));
         },
         "MapBlocks[0]: cell (2147483647, 0)" + range},
        {[](MapData& m) { m.FuelNodes.push_back(MapFuelNode()), m.FuelNodes[0].Y = INT_MIN; },
         "FuelNodes[0]: cell (0, -2147483648)" + range},
        {[](MapData& m) {
             m.Volumes.push_back({CoordRect({0, 0}, {1, 100000000})});
         },
         "Volumes[1]: size (1, 100000000) at (0, 0) reaches" + range},
        {[](MapData& m) {
             // Position and size are each in range, but the last column is 4083 + 15 - 1 = 4097,
             // one past the bound.
             m.Volumes[0].Vol.Position = {Bound - 13, 0};
         },
         "Volumes[0]: size (15, 11) at (4083, 0) reaches" + range},
        {[](MapData& m) {
             // The fault names the cell and not the reach, so the position must be judged before
             // the size is counted from it.
             m.ExZones.push_back({}), m.ExZones[0].Vol = CoordRect({INT_MIN, 0}, {2, 2});
         },
         "ExZones[0]: cell (-2147483648, 0)" + range},
        {[](MapData& m) { m.ExZones.push_back({}), m.ExZones[0].G = INT_MAX; },
         "ExZones[0]: growth 2147483647" + range},
        {[](MapData& m) {
             // A negative size is refused with the same "reaches" text, although no cell passes
             // the bound.
             m.Triggers.push_back({}), m.Triggers[0].Vol.Size = {-1, 2};
         },
         "Triggers[0]: size (-1, 2) at (0, 0) reaches" + range},
        {[](MapData& m) {
             m.Pipes.push_back({}), m.Pipes[0].Pos = {5000, 0};
         },
         "Pipes[0]: cell (5000, 0)" + range},
        {[](MapData& m) {
             // A spawn point holds more than one cell, and the wall's cell is checked as well.
             m.SpawnPoints.push_back({}), m.SpawnPoints[0].Wall = {0, -5000};
         },
         "SpawnPoints[0]: cell (0, -5000)" + range},
        {[](MapData& m) { m.Shops.push_back({}), m.Shops[0].X = -4097; },
         "Shops[0]: cell (-4097, 0)" + range},
    };
    for (const Case& c : cases) {
        // Each case starts from a new map, so changes don't add up.
        MapData map = Playable();
        c.change(map);
        EXPECT_EQ(RefusalOfBothReaders(map), c.fault);
    }

    MapData edge;
    // The bound is inclusive and counts the last cell, not the one after it: the last column is
    // (Bound - side + 1) + side - 1 = Bound, and the last row is 4095 + 2 - 1 = 4096.
    edge.Volumes.push_back({CoordRect({Bound - MapCaps::MaxFieldSide + 1, Bound - 1}, {MapCaps::MaxFieldSide, 2})});
    edge.MapBlocks.push_back(MapBlock({Bound, -Bound}, Things::Wall));
    EXPECT_EQ(RefusalOfBothReaders(edge), "read");
}

TEST(MapBounds, ListsLongerThanAnyRealMapAreRefusedByBothReaders) {
    MapData map = Playable();
    // 10001 valid blocks also exceed the cap of 512 tested below, yet the record limit is the
    // fault expected, so it has to be checked first.
    map.MapBlocks.assign(MaxMapListRecords + 1, MapBlock({1, 1}, Things::Wall));
    EXPECT_EQ(RefusalOfBothReaders(map), "MapBlocks: more than 10000 records");
}

// What a map may hold is bounded by what the game can play: one past any cap is refused with the
// cap named (by both readers), and a map at every cap reads.
TEST(MapCaps, OnePastACapIsRefusedWithTheCapNamedAndAMapAtEveryCapReads) {
    const MapData capped = testsupport::CappedMap();
    // The map at every cap must read before the rest means anything; from then on the one added
    // record or changed size explains a refusal.
    EXPECT_EQ(RefusalOfBothReaders(capped), "read");
    MapData tooManyBases = capped;
    tooManyBases.SpawnPoints.push_back(capped.SpawnPoints[0]);
    EXPECT_EQ(RefusalOfBothReaders(tooManyBases), "SpawnPoints: 17 bases, more than the 16 a map may hold");
    struct Case {
        std::function<void(MapData&)> change;
        std::string fault;
    };
    const std::string more = ", more than the ";
    // Pushing a copy of an existing record goes one past a count, so duplicates count too. Moving
    // Volumes[0] to x = -1 leaves each volume within its cap but widens their union from 128 to
    // 129. A growth of 1 adds a cell on both sides, so a zone of 128 x 1 becomes 130 x 3.
    const std::vector<Case> cases = {
        {[](MapData& m) { m.SpawnPoints.push_back(m.SpawnPoints[0]); }, "SpawnPoints: 17 bases" + more + "16 a map may hold"},
        {[](MapData& m) { m.SpawnSquares.push_back(m.SpawnSquares[0]); }, "SpawnSquares: 65 spawn squares" + more + "64"},
        {[](MapData& m) { m.MapBlocks.push_back(m.MapBlocks[0]); }, "MapBlocks: 513 blocks" + more + "512"},
        {[](MapData& m) { m.RotBlocks.push_back(m.RotBlocks[0]); }, "RotBlocks: 513 facings" + more + "512"},
        {[](MapData& m) { m.Pipes.push_back(m.Pipes[0]); }, "Pipes: 513 pipe segments" + more + "512"},
        {[](MapData& m) { m.FuelNodes.push_back(m.FuelNodes[0]); }, "FuelNodes: 257 fuel nodes" + more + "256"},
        {[](MapData& m) { m.ExZones.push_back(m.ExZones[0]); }, "ExZones: 65 zones" + more + "64"},
        {[](MapData& m) { m.Triggers.push_back(m.Triggers[0]); }, "Triggers: 65 triggers" + more + "64"},
        {[](MapData& m) { m.Shops.push_back(m.Shops[0]); }, "Shops: 65 shops" + more + "64"},
        {[](MapData& m) { m.Volumes.push_back(m.Volumes[0]); }, "Volumes: 65 volumes" + more + "64"},
        {[](MapData& m) { m.Volumes[3].Vol.Size = {16, 129}; }, "Volumes[3]: 16 x 129 cells" + more + "128 x 128"},
        {[](MapData& m) { m.Volumes[0].Vol.Position = {-1, 0}; },
         "Volumes (all together): 129 x 128 cells" + more + "128 x 128"},
        {[](MapData& m) { m.Triggers[5].Vol.Size = {200, 1}; }, "Triggers[5]: 200 x 1 cells" + more + "128 x 128"},
        // A zone is refused by the size it grows to.
        {[](MapData& m) { m.ExZones[2].G = 1; }, "ExZones[2]: 130 x 3 cells" + more + "128 x 128"},
    };
    for (const Case& c : cases) {
        MapData map = capped;
        c.change(map);
        // FindFault is asked directly, without a trip through the readers. Only the start of its
        // text is compared, as some expected texts leave out the ending.
        const std::string refusal = MapCaps::FindFault(map);
        EXPECT_TRUE(refusal.starts_with(c.fault)) << refusal;
    }
}

// A small legacy file declaring a great many empty records is refused before they are built.
TEST(MapBounds, TheContainerRefusesHugeCountsOfEmptyRecords) {
    TaggedValue root = TaggedValue::OfObject();
    TaggedValue blocks = TaggedValue::OfList(TagType::Object);
    // 70000 exceeds the container's own limit of 65536, so the expected fault is that one and not
    // the 10000-record limit of the map lists.
    blocks.Items.assign(70000, TaggedValue::OfObject());
    root.Add("MapBlocks", blocks);
    engine::LogCapture log;
    EXPECT_EQ(MapBinaryFormat::Read(TaggedBinary::Encode(TaggedBinary::MapMagic, root), "many.zvmap"),
              nullptr);
    EXPECT_TRUE(log.Contains("count 70000 larger than 65536", engine::LogLevel::Error));
}

TEST(MapBounds, MapFilesAreReadOnlyWhenRegularAndWithinTheirCap) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("beamfield-mapcaps-" + std::to_string(::getpid())))
            .string();
    const std::string big = Files::Join(folder, "big.zvmap3");
    // Leading spaces are valid JSON whitespace, so size is the only ground for refusal: 4194304 +
    // 2 = 4194306 bytes.
    ASSERT_TRUE(Files::WriteAllText(big, std::string(MapSerializer::MaxFileBytes, ' ') + "{}"));
    engine::LogCapture log;
    EXPECT_EQ(GetLocalSavedMaps::DeserializeJson(big), nullptr);
    EXPECT_TRUE(
        log.Contains("Reading file FAILED: " + big + " (4194306 bytes, more than the 4194304 allowed)"));
    // This device never reaches an end of file, so a reader that did not first check for a regular
    // file would keep reading.
    EXPECT_EQ(GetLocalSavedMaps::DeserializeJson("/dev/zero"), nullptr);
    EXPECT_EQ(GetLocalSavedMaps::Deserialize("/dev/zero"), nullptr);
    EXPECT_TRUE(log.Contains("Map deserialize failed!! zero: cannot be read", engine::LogLevel::Error));
    std::filesystem::remove_all(folder);
}

}  // namespace
