/*
 * Pins down the JSON form of maps and of the map choice for a match. One sample map is written and
 * compared character by character, then read back and written again to show that nothing shifts.
 * The other tests feed hand-written text to the reader to fix what it fills in, ignores or
 * refuses. MapSerializer handles whole map files and reports failure as a null pointer, while the
 * engine's JSON functions handle records nested in others and return false.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "maps/MapRecordJson.h"
#include "maps/MapSerializer.h"
#include "maps/MatchMapData.h"

namespace {

// Fills every list except Triggers and RotBlocks, which stay empty to show that an empty list is
// still written as []. A new field in any of these records changes the expected text below.
MapData SmallCompleteMap() {
    MapData map;
    map.Name = "Small";
    map.Custom = true;
    map.Volumes.push_back({CoordRect({1, 0}, {15, 11})});
    map.SpawnSquares.push_back({{2, 5}, 1, 0, LeftRight::Left});
    MapBase base({0, 5}, 1, Direction::Right, LeftRight::Left, 0);
    base.E = 20;  // legacy only: never written
    map.SpawnPoints.push_back(base);
    map.Pipes.push_back({{3, -1}, 1, "DR"});
    map.FuelNodes.push_back(MapFuelNode({10, 5, 0}, DamageType::OneNormal));
    MapBlock block({11, 3}, Things::WeakWall);
    block.Tm = 1000;
    block.F = 2;  // legacy only: never written
    map.MapBlocks.push_back(block);
    MapExclusionZoneData zone;
    zone.Vol = CoordRect({12, -4}, {13, 19});
    zone.T = 2;
    zone.G = -2;
    // 0.1 has no exact float value. It must be written as the short 0.1, not as the longer digits
    // of its double, and still read back as the same float.
    zone.GT = 0.1f;
    map.ExZones.push_back(zone);
    MapBlockShop shop({7, 2}, Things::IndieShop);
    shop.NF = Direction::Left;
    shop.W = ShopWares::Barrier;
    map.Shops.push_back(shop);
    return map;
}

TEST(MapJson, WritesTheFileLayoutExactly) {
    // Key order, the lack of spaces and the numbers of the enums are all part of the layout:
    // WeakWall is 4, IndieShop 17, Barrier 3 and Direction::Right 3. Renumbering an enum would
    // change the meaning of saved maps.
    EXPECT_EQ(
        MapSerializer::SerializeMap(SmallCompleteMap()),
        R"({"Name":"Small","Custom":true,"Mir":false,)"
        R"("GameOptions":{"MaxZaptorSize":2,"RotateZaptors":false,"ExclusionZonesGoOnDeath":true,)"
        R"("BlocksGoOnDeath":false},)"
        R"("Volumes":[{"Vol":{"Position":{"x":1,"y":0},"Size":{"x":15,"y":11}}}],"Triggers":[],)"
        R"("SpawnSquares":[{"P":{"x":2,"y":5},"T":1,"O":0,"LR":0}],)"
        R"("SpawnPoints":[{"T":1,"O":0,"LR":0,"Wall":{"x":0,"y":5},"Face":3,"NE":15,"AJ":true}],)"
        R"("Pipes":[{"Pos":{"x":3,"y":-1},"T":1,"Dcon":"DR"}],"FuelNodes":[{"X":10,"Y":5,"P":0}],)"
        R"("MapBlocks":[{"X":11,"Y":3,"T":4,"Tm":1000}],"RotBlocks":[],)"
        R"("ExZones":[{"Vol":{"Position":{"x":12,"y":-4},"Size":{"x":13,"y":19}},"T":2,"G":-2,"GT":0.1}],)"
        R"("Shops":[{"X":7,"Y":2,"T":17,"Tm":0,"NF":2,"W":3}]})");
}

TEST(MapJson, ReadsBackTheSameBytes) {
    const std::string text = MapSerializer::SerializeMap(SmallCompleteMap());
    std::shared_ptr<MapData> back = MapSerializer::DeSerializeMap(text);
    ASSERT_TRUE(back);
    // Comparing the second writing with the first covers all written fields at once. E and F are
    // checked separately, because they are lost on the way and must come back unset.
    EXPECT_EQ(MapSerializer::SerializeMap(*back), text);
    EXPECT_EQ(back->SpawnPoints[0].E, std::nullopt);
    EXPECT_EQ(back->MapBlocks[0].F, std::nullopt);
    EXPECT_EQ(back->ExZones[0].GT, 0.1f);
}

TEST(MapJson, MissingKeysKeepANewRecordsValues) {
    // The block's E and F and the top-level "Extra" are not keys of the JSON layout. They are
    // ignored without an error, and F stays unset even though the text gives it a value.
    std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(
        R"({"FuelNodes":[{"X":6,"Y":8,"P":1}],"MapBlocks":[{"X":8,"Y":0,"T":4,"E":3,"F":1}],"Extra":[1]})");
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->Custom);
    EXPECT_FALSE(map->Mir);
    EXPECT_EQ(map->GameOptions, MatchGameOptionsData());
    EXPECT_EQ(map->FuelNodes[0].P, DamageType::TwoSuper);
    EXPECT_EQ(map->MapBlocks[0].Tm, 0);
    EXPECT_EQ(map->MapBlocks[0].F, std::nullopt);
    EXPECT_TRUE(map->Volumes.empty() && map->Triggers.empty() && map->SpawnSquares.empty() &&
                map->SpawnPoints.empty() && map->Pipes.empty() && map->RotBlocks.empty() &&
                map->ExZones.empty() && map->Shops.empty());

    // The rule also holds inside list entries: a base with only T still gets NE 15 and AJ true.
    std::shared_ptr<MapData> base = MapSerializer::DeSerializeMap(R"({"SpawnPoints":[{"T":2}]})");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->SpawnPoints[0].NE, 15);
    EXPECT_TRUE(base->SpawnPoints[0].AJ);
}

TEST(MapJson, RefusesWrongTypesRangesAndVolumes) {
    // Each text breaks one rule, so a failure points at one check. Enum numbers are tried just
    // outside their range, such as P 10, T 18, Face 4 and NF -1. 1.5 must not be rounded, and
    // 4294967296 is 2^32, which would turn into 0 if cut to 32 bits. The last two are an array at
    // the top and text that stops early.
    const char* bad[] = {
        R"({"Name":5})",
        R"({"Custom":"yes"})",
        R"({"Volumes":{}})",
        R"({"Volumes":[{"Vol":{"Position":{"x":0,"y":0},"Size":{"x":0,"y":4}}}]})",
        R"({"Triggers":[{"P":2}]})",
        R"({"FuelNodes":[{"X":1,"Y":1,"P":10}]})",
        R"({"MapBlocks":[{"X":1,"Y":1,"T":18}]})",
        R"({"MapBlocks":[{"X":1.5,"Y":1}]})",
        R"({"RotBlocks":[{"NF":-1}]})",
        R"({"Shops":[{"W":5}]})",
        R"({"SpawnPoints":[{"Face":4}]})",
        R"({"SpawnSquares":[{"LR":2}]})",
        R"({"ExZones":[{"GT":"long"}]})",
        R"({"Pipes":[{"Pos":[3,4]}]})",
        R"({"MapBlocks":[{"X":4294967296}]})",
        R"([1,2])",
        R"({"Name":)",
    };
    for (const char* text : bad) {
        engine::LogCapture log;
        // The second argument serves only to name the source in the log line, so a player's broken
        // file can be found.
        EXPECT_EQ(MapSerializer::DeSerializeMap(text, "bad.zvmap3"), nullptr) << text;
        EXPECT_TRUE(log.Contains("Map deserialize failed!! bad.zvmap3", engine::LogLevel::Error)) << text;
    }
}

// A zone of zero size is a valid record: the zone is simply off from the start.
TEST(MapJson, ZoneOfZeroSizeIsKept) {
    std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(
        R"({"ExZones":[{"Vol":{"Position":{"x":3,"y":3},"Size":{"x":0,"y":2}},"T":1}]})");
    ASSERT_TRUE(map);
    // The same zero width is refused in Volumes, so the two kinds of area need separate checks.
    EXPECT_EQ(map->ExZones[0].Vol.Size, Coord(0, 2));
}

TEST(MapJson, RecordsNestInsideOtherRecords) {
    MatchGameOptionsData options;
    options.MaxZaptorSize = 4;
    // Goes through the engine's generic conversion with a list at the top, which shows that a
    // record's JSON functions also work outside MapSerializer.
    engine::Json json = engine::ToJsonValue(std::vector<MatchGameOptionsData>{options});
    std::vector<MatchGameOptionsData> back;
    ASSERT_TRUE(engine::FromJsonValue(json, back, "options"));
    EXPECT_EQ(back, std::vector<MatchGameOptionsData>{options});
}

}  // namespace

namespace {

TEST(MatchMapDataJson, RoundTripsWithAndWithoutAMapRecord) {
    MatchMapData choice;
    choice.MapType = DefaultMapType::ArenaSuper;
    // A new MatchMapData already owns a map record, so its name can be set without creating one.
    choice.MapData->Name = "chosen";
    choice.Rand = 5;
    engine::Json json = engine::ToJsonValue(choice);
    // Only the two ends are compared, which fixes the key order MapType, MapData, Rand. The map in
    // between has its own layout test above.
    EXPECT_TRUE(engine::DumpJson(json).starts_with(R"({"MapType":7,"MapData":{"Name":"chosen",)"));
    EXPECT_TRUE(engine::DumpJson(json).ends_with(R"(,"Rand":5})"));
    MatchMapData back;
    ASSERT_TRUE(engine::FromJsonValue(json, back, "choice"));
    EXPECT_EQ(back.MapType, DefaultMapType::ArenaSuper);
    EXPECT_EQ(back.MapData->Name, "chosen");
    EXPECT_EQ(back.Rand, 5);

    MatchMapData none;
    none.MapData = nullptr;
    // This target starts with a record of its own, so ending up null proves that the read clears
    // it and does not just leave the field alone.
    MatchMapData readNone;
    ASSERT_TRUE(engine::FromJsonValue(engine::ToJsonValue(none), readNone, "choice"));
    EXPECT_EQ(readNone.MapData, nullptr);
}

TEST(MatchMapDataJson, RefusesBadTypesAndUnbuildableMaps) {
    // Two texts have a map type outside the enum. The other two nest a bad map, a volume of zero
    // size and an unknown block type, and must fail the whole choice.
    const char* bad[] = {
        R"({"MapType":11})",
        R"({"MapType":-1})",
        R"({"MapData":{"Volumes":[{"Vol":{"Position":{"x":0,"y":0},"Size":{"x":0,"y":0}}}]}})",
        R"({"MapData":{"MapBlocks":[{"T":99}]}})",
    };
    for (const char* text : bad) {
        engine::LogCapture log;
        MatchMapData choice;
        EXPECT_FALSE(engine::FromJsonText(text, choice, "lobby data")) << text;
    }
}

TEST(MatchMapDataJson, CopyOfTheMapIsIndependent) {
    MatchMapData choice;
    choice.MapData->SpawnPoints.push_back(MapBase({0, 5}, 1, Direction::Right, LeftRight::Left, 0));
    std::shared_ptr<MapData> copy = choice.CopyOfMapData();
    // Mirroring changes the copy in place. The original must keep both its Mir flag and its base
    // position, so the lists have to be copied too and not just the pointer.
    copy->MirrorAll();
    EXPECT_FALSE(choice.MapData->Mir);
    EXPECT_EQ(choice.MapData->SpawnPoints[0].Wall, Coord(0, 5));
}

}  // namespace
