/*
 * Checks the built-in map texts by turning them into MapData and comparing counts, positions and
 * block kinds with expected values, then checks the preview picture chosen for a map type. Most
 * map tests go through DefaultMapData, either for a whole match choice or for a raw text that
 * MapSerializer reads. The picture lookup is static but depends on a DefaultMapImages component,
 * so its test first builds a world and runs a frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/World.h"
#include "maps/DefaultMapData.h"
#include "maps/DefaultMapImages.h"
#include "maps/MapSerializer.h"

namespace {

// Expected node and block counts for one built-in map. A change to a map's text needs the same
// change in its row below.
struct BuiltIn {
    DefaultMapType type;
    std::size_t nodes;
    std::size_t blocks;
};

const BuiltIn BuiltIns[] = {
    {DefaultMapType::Arena, 13, 0},
    {DefaultMapType::ArenaWithWall, 13, 11},
    {DefaultMapType::ArenaBomberman, 22, 71},
    {DefaultMapType::ArenaMineCraft, 16, 77},
    {DefaultMapType::ArenaCentreNodes, 11, 0},
    {DefaultMapType::ArenaDiagonal, 9, 0},
    {DefaultMapType::ArenaSidewar, 14, 9},
    {DefaultMapType::ArenaSuper, 7, 12},
};

// True when the cells are symmetric about x = 8, or about the centre cell (8, 5).
bool Symmetric(const std::vector<Coord>& cells) {
    // A set makes the lookup of a partner cell independent of the order of the list.
    std::set<std::pair<int, int>> all;
    for (Coord c : cells) all.insert({c.x, c.y});
    bool mirror = true, point = true;
    // For the cell (3, 4) the mirror partner is (13, 4) and the point partner (13, 6). One kind of
    // symmetry must hold for the whole list; a mixture fails. An empty list counts as symmetric,
    // which maps without blocks rely on.
    for (Coord c : cells) {
        mirror = mirror && all.count({16 - c.x, c.y});
        point = point && all.count({16 - c.x, 10 - c.y});
    }
    return mirror || point;
}

TEST(DefaultMapData, BuiltInMapsHoldOnlyNeutralNodesAndBlocksOfTheDefaultArea) {
    for (const BuiltIn& b : BuiltIns) {
        SCOPED_TRACE(DefaultMapData::GetDefaultMapName(b.type));
        MatchMapData choice = DefaultMapData::MatchMapDataFromMapType(b.type);
        EXPECT_EQ(choice.MapType, b.type);
        // The map is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(choice.MapData);
        const MapData& map = *choice.MapData;
        EXPECT_FALSE(map.Custom);
        EXPECT_EQ(map.FuelNodes.size(), b.nodes);
        EXPECT_EQ(map.MapBlocks.size(), b.blocks);
        EXPECT_TRUE(map.Volumes.empty() && map.SpawnSquares.empty() && map.SpawnPoints.empty() &&
                    map.Pipes.empty() && map.ExZones.empty() && map.RotBlocks.empty() && map.Shops.empty());
        std::vector<Coord> nodes, blocks;
        for (const MapFuelNode& n : map.FuelNodes) nodes.push_back(n.GetPosition());
        for (const MapBlock& block : map.MapBlocks) {
            EXPECT_EQ(block.Tm, 0);
            EXPECT_TRUE(block.T == Things::WeakWall || block.T == Things::SuperWall);
            blocks.push_back(block.GetPosition());
        }
        // Nodes keep off the outer columns 0 and 16 but may lie on the outer rows 0 and 10.
        for (Coord c : nodes) EXPECT_TRUE(c.x >= 1 && c.x <= 15 && c.y >= 0 && c.y <= 10);
        // Nodes and blocks are checked apart, so one may be mirrored while the other is symmetric
        // about the centre.
        EXPECT_TRUE(Symmetric(nodes));
        EXPECT_TRUE(Symmetric(blocks));
    }
}

TEST(DefaultMapData, TextsCarryOnlyTheirTwoKeys) {
    // Arena leaves the key out and CentreNodes writes an empty list. Both forms must be read as
    // zero blocks, as the table above expects.
    EXPECT_EQ(DefaultMapData::Arena().find("MapBlocks"), std::string::npos);
    EXPECT_NE(DefaultMapData::CentreNodes().find(R"("MapBlocks":[])"), std::string::npos);
    // Matching the very start of the text fixes the order of the keys as well as the first node.
    EXPECT_TRUE(DefaultMapData::Sidewar().starts_with(R"({"FuelNodes":[{"X":7,"Y":1,"P":0},)"));
    EXPECT_NE(DefaultMapData::Sidewar().find(R"("MapBlocks":[{"X":9,"Y":4,"T":4},)"), std::string::npos);
}

TEST(DefaultMapData, SuperNodesAreStrongerInTheCentreColumn) {
    std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(DefaultMapData::Super());
    ASSERT_TRUE(map);
    std::vector<int> powers;
    for (const MapFuelNode& n : map->FuelNodes) powers.push_back(static_cast<int>(n.P));
    // The powers are compared in the order of the text, so moving a node within it fails even if
    // the map stays the same.
    EXPECT_EQ(powers, (std::vector<int>{0, 0, 0, 1, 2, 1, 0}));
    int superWalls = 0;
    // Each comparison adds 1 or 0. With 12 blocks in this map, the other 8 are weak walls.
    for (const MapBlock& block : map->MapBlocks) superWalls += block.T == Things::SuperWall;
    EXPECT_EQ(superWalls, 4);
}

TEST(DefaultMapData, OtherTypesHaveNoText) {
    for (DefaultMapType type : {DefaultMapType::Random, DefaultMapType::Procedural, DefaultMapType::Custom}) {
        EXPECT_FALSE(DefaultMapData::GetDefaultMap(type));
    }
    // The choice keeps its type but has a null map, so callers must test MapData before using it.
    MatchMapData procedural = DefaultMapData::MatchMapDataFromMapType(DefaultMapType::Procedural);
    EXPECT_EQ(procedural.MapType, DefaultMapType::Procedural);
    EXPECT_EQ(procedural.MapData, nullptr);
}

TEST(DefaultMapData, DisplayNames) {
    // Plain ints let the table hold -1 too. Both 10 and -1 get the name of type 0.
    const std::pair<int, const char*> cases[] = {
        {0, "Arena"},
        {1, "Wall Arena"},
        {2, "Bomberman"},
        {3, "Minecraft"},
        {4, "Centre"},
        {5, "Diagonal"},
        {6, "Sidewar"},
        {7, "Super"},
        {8, "Random each round"},
        {9, "Procedural Arena"},
        {10, "Arena"},
        {-1, "Arena"},
    };
    for (auto [type, name] : cases)
        EXPECT_EQ(DefaultMapData::GetDefaultMapName(static_cast<DefaultMapType>(type)), name);
    EXPECT_EQ(DefaultMapData::DefaultMapToSceneName(MatchMapData()), "Room_Arena_Protolike");
}

TEST(DefaultMapData, PracticeRoomIsCompleteAndLeavesNodesAndTheNearColumnsFree) {
    std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(DefaultMapData::Practice());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Name, "practiceRoom");
    EXPECT_TRUE(map->Custom);
    EXPECT_EQ(map->Volumes.size(), 2u);
    EXPECT_EQ(map->Volumes[0].Vol, CoordRect({0, 0}, {1, 1}));
    EXPECT_TRUE(map->Triggers.empty());
    EXPECT_EQ(map->SpawnSquares.size(), 1u);
    ASSERT_EQ(map->SpawnPoints.size(), 1u);
    EXPECT_EQ(map->SpawnPoints[0].Face, Direction::Right);
    EXPECT_EQ(map->Pipes.size(), 20u);
    EXPECT_EQ(map->FuelNodes.size(), 13u);
    ASSERT_EQ(map->MapBlocks.size(), 100u);
    // Node cells are gathered first so that each block can be checked for standing on one.
    std::set<std::pair<int, int>> nodes;
    for (const MapFuelNode& n : map->FuelNodes) nodes.insert({n.X, n.Y});
    // The first 98 blocks follow one pattern: weak walls from column 5 onwards, off the nodes. The
    // last two break it and are checked by index, so the order of the text matters.
    for (std::size_t i = 0; i < 98; ++i) {
        const MapBlock& block = map->MapBlocks[i];
        EXPECT_EQ(block.T, Things::WeakWall);
        EXPECT_EQ(block.Tm, 1000);
        EXPECT_GT(block.X, 4);
        EXPECT_FALSE(nodes.count({block.X, block.Y}));
    }
    // This block stands in column 3, which the loop's column rule would refuse.
    EXPECT_EQ(map->MapBlocks[98].GetPosition(), Coord(3, 10));
    EXPECT_EQ(map->MapBlocks[99].T, Things::Wall);
    EXPECT_EQ(map->MapBlocks[99].Tm, 1);
}

}  // namespace


namespace {

TEST(DefaultMapImages, RandomAndCustomShareAPictureAndUnknownTypesHaveNone) {
    engine::World world;
    // With no component in the world yet, the lookup must give nothing rather than fail.
    EXPECT_FALSE(DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::Arena));
    auto* images = world.CreateGameObject("menu")->AddComponent<DefaultMapImages>();
    // Each name ends in its own index, so a result shows which entry was picked: type 7 gives
    // "Preview7".
    for (int i = 0; i <= 9; ++i) images->Images.push_back("Preview" + std::to_string(i));
    world.RunFrame();
    EXPECT_EQ(DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::ArenaSuper), "Preview7");
    EXPECT_EQ(DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::Custom),
              DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::Random));
    // The list ends at index 9, so 11 must give no picture instead of reading past the end.
    EXPECT_FALSE(DefaultMapImages::SpriteFromDefaultMap(static_cast<DefaultMapType>(11)));
}

}  // namespace
