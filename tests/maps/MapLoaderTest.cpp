/*
 * Loads map records through MapLoader::LoadMap and checks the live arena that comes out: volumes,
 * bases, pipes, nodes, zones and blocks. Players are seated before a load, because their cells
 * keep blocks away and their teams decide which things turn neutral. A load fills in what the
 * record lacks, may mirror it, then builds objects that register with shared managers such as
 * VolumesManager and BaseManager. Tests that load several maps therefore open a new world for
 * each. The lobby and editor purposes hand the completed record to a service instead of building
 * the arena.
 */
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "arena/EnergyBlock.h"
#include "arena/ExclusionZone.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/Shop.h"
#include "arena/TriggerZone.h"
#include "core/services/EditorServices.h"
#include "maps/DefaultMapData.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapSerializer.h"
#include "maps/Volume.h"

namespace maptest {
namespace {

// The two seats mirror each other about column 8: 16 - 2 = 14.
const std::vector<Seat> TwoPlayers = {{1, 1, {2, 5}}, {2, 2, {14, 5}}};

// Fixes the purpose to Game and returns the record that was really used, which need not be the one
// passed in.
std::shared_ptr<MapData> Load(DefaultMapType type, std::shared_ptr<MapData> map = nullptr,
                              SpecialMatchType kind = Local, bool mirror = false) {
    return MapLoader::LoadMap(type, std::move(map), PurposeForLoadMap::Game, mirror, kind);
}

// A built-in type wins over a record passed along with it, so the caller's map is neither used nor
// returned.
TEST_F(LoaderTest, BuiltInMapGetsEveryDefault) {
    SeatPlayers(TwoPlayers);
    auto ignored = std::make_shared<MapData>();
    ignored->Name = "not this one";
    std::shared_ptr<MapData> used = Load(DefaultMapType::ArenaSidewar, ignored);
    ASSERT_TRUE(used);
    EXPECT_NE(used, ignored);

    // The second pair is a size, not a corner: the volume covers columns 1 to 15 and rows 0 to 10.
    EXPECT_EQ(VolumesManager::Instance->Volumes, std::vector<CoordRect>{CoordRect({1, 0}, {15, 11})});
    EXPECT_EQ(used->SpawnSquares.size(), 6u);
    ASSERT_EQ(BaseManager::Instance->Bases.size(), 2u);
    for (const auto& [id, base] : BaseManager::Instance->Bases) EXPECT_EQ(base->EnergyReserve, 15);
    EXPECT_EQ(BlocksOfKind(Things::PipeSegment).size(), 40u);
    EXPECT_EQ(Count<PowerNode>(), 14u);
    EXPECT_EQ(Count<ExclusionZone>(), 2u);
    EXPECT_EQ(Count<TriggerZone>(), 0u);
    // Nine blocks of the map itself plus the four corner walls that complete it.
    EXPECT_EQ(PrePlaced().size(), 9u + 4u);
    EXPECT_EQ(BlocksOfKind(Things::Wall).size(), 4u);
    EXPECT_FALSE(log.Contains("", engine::LogLevel::Warning));
}

// Every map that comes with the game builds, with the counts its record implies.
TEST_F(LoaderTest, EveryBuiltInMapAndThePracticeRoomBuild) {
    // The built-in maps are the enum values 0 to 7, so the loop reaches them by number.
    for (int type = 0; type <= 7; ++type) {
        // Each pass has its own world, so the counts below start from nothing.
        engine::World arena;
        arena.LoadSceneNow("MapLoaderArena");
        SeatPlayers(TwoPlayers);
        std::shared_ptr<MapData> used = Load(static_cast<DefaultMapType>(type));
        ASSERT_TRUE(used) << type;
        EXPECT_EQ(Count<PowerNode>(), used->FuelNodes.size()) << type;
        // The corner walls are added to the record itself, so the returned list already counts
        // them: for ArenaSidewar 9 + 4 = 13 on both sides.
        EXPECT_EQ(PrePlaced().size(), used->MapBlocks.size()) << type;
        EXPECT_EQ(BaseManager::Instance->Bases.size(), 2u) << type;
        EXPECT_EQ(BlocksOfKind(Things::PipeSegment).size(), 40u) << type;
    }
    engine::World arena;
    arena.LoadSceneNow("MapLoaderArena");
    SeatPlayers({{1, 1, {2, 5}}});
    // The Practice kind overrides the map type: ArenaBomberman is asked for and the practice room
    // comes back.
    std::shared_ptr<MapData> practice = Load(DefaultMapType::ArenaBomberman, nullptr, Practice);
    ASSERT_TRUE(practice);
    EXPECT_EQ(practice->Name, "practiceRoom");
    EXPECT_EQ(VolumesManager::Instance->Volumes.size(), 2u);
    EXPECT_EQ(BaseManager::Instance->Bases.size(), 1u);
    // One base brings 20 segments, half of the 40 that two bases get.
    EXPECT_EQ(BlocksOfKind(Things::PipeSegment).size(), 20u);
    EXPECT_EQ(Count<PowerNode>(), 13u);
    EXPECT_EQ(Count<ExclusionZone>(), 0u);
    // All 100 blocks stand because only the seat (2, 5) is taken. A second seat at (14, 5) would
    // cost one block, as the practice test in ArenaSetUpTest shows.
    EXPECT_EQ(PrePlaced().size(), 100u);  // complete: no corner walls added
}

// Both loads start from an empty record. Procedural leaves out the corner walls but still gets the
// two default exclusion zones, while GuidedTutorial gets one zone in place of those two.
TEST_F(LoaderTest, GeneratedMapsGetNoCornerWallsAndTheGuidedTutorialItsOwnZone) {
    SeatPlayers(TwoPlayers);
    std::shared_ptr<MapData> generated = Load(DefaultMapType::Procedural, std::make_shared<MapData>());
    EXPECT_TRUE(PrePlaced().empty());
    EXPECT_EQ(generated->ExZones.size(), 2u);

    engine::World arena;
    arena.LoadSceneNow("MapLoaderArena");
    SeatPlayers(TwoPlayers);
    Load(DefaultMapType::Custom, std::make_shared<MapData>(), GuidedTutorial);
    std::vector<ExclusionZone*> zones = engine::FindObjectsOfType<ExclusionZone>(true);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->Team, 2);
    // Position then size: columns 11 to 24 and rows -4 to 14.
    EXPECT_EQ(zones[0]->Volume, CoordRect({11, -4}, {14, 19}));
}

// Identities count down from -1 through MapBlocks, then RotBlocks, then Shops. A block on a
// player's cell is dropped before it takes a number, so it leaves no gap.
TEST_F(LoaderTest, PreplacedBlocksTakeIdentitiesInLoadOrderAndSkipSpawnCells) {
    SeatPlayers({{1, 1, {2, 5}}});
    auto map = std::make_shared<MapData>();
    // With this flag set the loader adds no corner walls, which keeps the counts below exact.
    // RecordsWithAbsentListsBuild leaves it unset and gets four.
    map->Custom = true;
    // Lies on the seat of the only player, so it is never built.
    MapBlock blocked({2, 5}, Things::Wall);
    blocked.Tm = 1;
    MapBlock first({4, 4}, Things::Wall);
    first.Tm = 1;
    MapBlockFacing turned({5, 4}, Things::Zaptor);
    turned.Tm = 1;
    turned.NF = Direction::Down;
    MapBlockShop shop({6, 4}, Things::IndieShop);
    shop.Tm = 1;
    shop.W = ShopWares::SuperBarrier;
    map->MapBlocks = {blocked, first};
    map->RotBlocks = {turned};
    map->Shops = {shop};
    Load(DefaultMapType::Custom, map);

    ASSERT_EQ(PrePlaced().size(), 3u);
    // The dropped block came first in the list, yet the second one still gets -1.
    EXPECT_EQ(PrePlaced()[0]->ID, UniqueBlockID(1, -1));
    EXPECT_EQ(PrePlaced()[1]->ID, UniqueBlockID(1, -2));
    // The facing travels as a plain integer, and is absent for a block whose record has none, as
    // the check on the first block shows.
    EXPECT_EQ(PrePlaced()[1]->FacingData, static_cast<int>(Direction::Down));
    EXPECT_EQ(PrePlaced()[2]->ID, UniqueBlockID(1, -3));
    ASSERT_TRUE(PrePlaced()[2]->_Shop);
    // The ware in the record is translated to the thing sold: SuperBarrier becomes SuperWall.
    EXPECT_EQ(PrePlaced()[2]->_Shop->WhatISell, Things::SuperWall);
    EXPECT_FALSE(PrePlaced()[0]->FacingData);
    // The counter holds the next free number, so after -1, -2 and -3 it stands at -4.
    EXPECT_EQ(MapLoader::PrePlacedBlockIDnum, -4);
    // Each created block frames the camera with two points.
    EXPECT_EQ(CameraFraming::Instance->Xvalues.size(), 6u);
    // The first block stands at (4, 4): its first point has x 4 - 0.5 = 3.5 and its second has y 4
    // + 0.6 = 4.6. Three blocks give six values, so neither the dropped block nor a volume added
    // points here.
    EXPECT_EQ(CameraFraming::Instance->Xvalues[0], 3.5f);
    EXPECT_EQ(CameraFraming::Instance->Yvalues[1], 4.6f);
}

// Only team 1 has a player. Whatever belongs to team 2, or to no team, must end up under 1000, the
// neutral number, in the block as well as in its identity.
TEST_F(LoaderTest, ThingsOfTeamsWithoutPlayersTurnNeutral) {
    SeatPlayers({{1, 1, {2, 5}}});
    auto map = std::make_shared<MapData>();
    map->Custom = true;
    MapBlock absentTeam({10, 3}, Things::WeakWall);
    absentTeam.Tm = 2;
    // The team is left at its default, which has to give the same result as an absent team.
    MapBlock noTeam({11, 3}, Things::WeakWall);
    map->MapBlocks = {absentTeam, noTeam};
    map->Pipes = {{{13, -1}, 2, "DL"}};
    map->SpawnPoints = {MapBase({16, 5}, 2, Direction::Left, LeftRight::Right, 1)};
    Load(DefaultMapType::Custom, map);

    ASSERT_EQ(PrePlaced().size(), 2u);
    for (const auto& block : PrePlaced()) {
        EXPECT_EQ(block->TeamNum, 1000);
        EXPECT_EQ(block->PlayerNum, 1000);
        EXPECT_EQ(block->ID->PlayerNum, 1000);
    }
    // A pipe of an absent team is laid once, as neutral, and not once for each network as a
    // universal pipe is.
    std::vector<Block*> pipes = BlocksOfKind(Things::PipeSegment);
    ASSERT_EQ(pipes.size(), 1u);
    EXPECT_EQ(pipes[0]->TeamNum, 1000);
    ASSERT_TRUE(pipes[0]->Energon);
    // The letters "DL" of the record arrive as Down and Left, in that order.
    EXPECT_EQ(pipes[0]->Energon->DontConnectInTheseDirections,
              (std::vector<Direction>{Direction::Down, Direction::Left}));
    EXPECT_EQ(BaseManager::Instance->Bases.begin()->second->Data.T, 1000);
}

// Team 1001 marks a universal pipe. One segment is laid for each seated team, one for neutral and
// one for 1001 itself, all on the same cell, and only the last shows its art.
TEST_F(LoaderTest, UniversalPipesAreLaidForEveryNetworkAndShownOnce) {
    const MapPipeSegmentData universal{{8, -1}, 1001, "UD"};
    // Lays the one pipe in a world of its own and returns the team and NoArt flag of each segment,
    // in the order the search finds them.
    auto layOn = [&](const std::vector<Seat>& seats) {
        engine::World arena;
        arena.LoadSceneNow("MapLoaderArena");
        SeatPlayers(seats);
        auto map = std::make_shared<MapData>();
        map->Custom = true;
        map->Pipes = {universal};
        Load(DefaultMapType::Custom, map);
        std::vector<std::pair<int, bool>> segments;
        for (Block* pipe : BlocksOfKind(Things::PipeSegment))
            segments.emplace_back(pipe->TeamNum, pipe->NoArt);
        return segments;
    };
    EXPECT_EQ(layOn(TwoPlayers),
              (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {1000, true}, {1001, false}}));
    // Without a second player the segment for team 2 falls away, leaving three.
    EXPECT_EQ(layOn({{1, 1, {2, 5}}}),
              (std::vector<std::pair<int, bool>>{{1, true}, {1000, true}, {1001, false}}));
}

// Mirroring works in place on the record passed in, so a caller that needs the original must hand
// over a copy. Cells go from x to 16 - x.
TEST_F(LoaderTest, MirroringChangesTheGivenRecordAndSpawnCellsFollow) {
    SeatPlayers({{1, 1, {2, 5}}, {2, 2, {14, 5}}});
    auto map = std::make_shared<MapData>();
    map->Custom = true;
    // Moves from column 14 to 16 - 14 = 2, onto a player's cell, and is left out.
    MapBlock onRightSpawnWhenMirrored({14, 5}, Things::Wall);
    MapBlock kept({5, 5}, Things::Wall);
    map->MapBlocks = {onRightSpawnWhenMirrored, kept};
    map->SpawnPoints = {MapBase({0, 5}, 1, Direction::Right, LeftRight::Left, 0)};
    std::shared_ptr<MapData> used = Load(DefaultMapType::Custom, map, Local, true);
    EXPECT_EQ(used, map);
    EXPECT_TRUE(map->Mir);
    EXPECT_EQ(map->SpawnPoints[0].Wall, Coord(16, 5));
    EXPECT_EQ(map->MapBlocks[0].GetPosition(), Coord(2, 5));  // a player spawns there: no block
    ASSERT_EQ(PrePlaced().size(), 1u);
    // The block from column 5 stands at 16 - 5 = 11.
    EXPECT_EQ(PrePlaced()[0]->transform().position(), engine::Vector3(11, 5, 0));
    // It takes -1 because the dropped block used no number, and 1000 because its record names no
    // team.
    EXPECT_EQ(PrePlaced()[0]->ID, UniqueBlockID(1000, -1));
}

// The text has only a name and one fuel node. Lists that are absent get their defaults, two bases
// and four corner walls, while the given node list stays at one entry.
TEST_F(LoaderTest, RecordsWithAbsentListsBuild) {
    SeatPlayers(TwoPlayers);
    std::shared_ptr<MapData> partial =
        MapSerializer::DeSerializeMap(R"({"Name":"legacy","FuelNodes":[{"X":8,"Y":5,"P":2}]})");
    ASSERT_TRUE(partial);
    Load(DefaultMapType::Custom, partial);
    EXPECT_EQ(Count<PowerNode>(), 1u);
    // The stored number 2 reads back as ThreeMega.
    EXPECT_EQ(engine::FindObjectsOfType<PowerNode>(true)[0]->Power, DamageType::ThreeMega);
    EXPECT_EQ(engine::FindObjectsOfType<PowerNode>(true)[0]->transform().position(),
              engine::Vector3(8, 5, 1.9f));
    EXPECT_EQ(BaseManager::Instance->Bases.size(), 2u);
    EXPECT_EQ(PrePlaced().size(), 4u);
}

// With no built-in map to fall back on, the load must end with null and an error before the first
// volume is made.
TEST_F(LoaderTest, ACustomTypeWithoutARecordBuildsNothing) {
    EXPECT_EQ(Load(DefaultMapType::Custom), nullptr);
    EXPECT_EQ(Load(DefaultMapType::Random), nullptr);
    EXPECT_TRUE(log.Contains("no map record for map type 10", engine::LogLevel::Error));
    EXPECT_EQ(Count<Volume>(), 0u);
}

// Notes each call instead of building anything, so the test can see what the loader handed over.
class FakeEditor : public EditorServices {
public:
    std::vector<std::pair<std::size_t, int>> built;  // blocks of the map, purpose
    void LoadMapElements(MapData& mapdata, int purpose) override {
        built.emplace_back(mapdata.MapBlocks.size(), purpose);
    }
};

TEST_F(LoaderTest, LobbyAndEditorGetTheRecordWithItsDefaults) {
    auto editor = std::make_unique<FakeEditor>();
    // Ownership moves into the service on the next line. This plain pointer stays usable only
    // until the Uninstall at the end, so the list has to be read before that.
    FakeEditor* fake = editor.get();
    Service<EditorServices>::Install(std::move(editor));
    MapLoader::LoadMap(DefaultMapType::ArenaWithWall, nullptr, PurposeForLoadMap::Lobby, false, Online);
    MapLoader::LoadMap(DefaultMapType::Arena, nullptr, PurposeForLoadMap::Editor, false, Online);
    // The block counts show that the defaults go in before the handover: 11 + 4 = 15 for
    // ArenaWithWall and 0 + 4 = 4 for Arena. The second numbers are the purposes, Lobby 1 and
    // Editor 2.
    EXPECT_EQ(fake->built, (std::vector<std::pair<std::size_t, int>>{{15, 1}, {4, 2}}));
    EXPECT_EQ(Count<Volume>(), 0u);
    // The service is shared, so the fake must not outlast this test.
    Service<EditorServices>::Uninstall();
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// Checks each shipped map twice: mirroring it two times must give the same text back, and it must
// build.
TEST_F(LoaderTest, ShippedResourceMapsBuild) {
    std::vector<std::shared_ptr<MapData>> maps = GetLocalSavedMaps::GetMaps(true);
    ASSERT_FALSE(maps.empty());
    for (const std::shared_ptr<MapData>& map : maps) {
        engine::World arena;
        arena.LoadSceneNow("MapLoaderArena");
        SeatPlayers(TwoPlayers);
        // Mirrors a copy, because the map itself is loaded afterwards and must still be as it was
        // read.
        MapData copy = *map;
        copy.MirrorAll();
        copy.MirrorAll();
        EXPECT_EQ(MapSerializer::SerializeMap(copy), MapSerializer::SerializeMap(*map)) << map->Name;
        ASSERT_TRUE(Load(DefaultMapType::Custom, map)) << map->Name;
        // Counted after the load, which completes the record in place, so default bases are
        // included on both sides.
        EXPECT_EQ(BaseManager::Instance->Bases.size(), map->SpawnPoints.size()) << map->Name;
        EXPECT_EQ(Count<PowerNode>(), map->FuelNodes.size()) << map->Name;
    }
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// Takes a fuel node from record to live object and back to a record.
TEST_F(LoaderTest, FuelNodeRecordsComeFromLiveNodes) {
    MapFuelNode record({3, 4, 0}, DamageType::TwoSuper);
    const engine::Vector3 cell = record.GetPosition(1.9f, false, 0);
    PowerNode* node = engine::Instantiate<PowerNode>("FuelNode", cell, engine::Vector3());
    ASSERT_TRUE(node);
    // Gives the node the power that the saved record reads back below.
    node->Init(record);
    MapFuelNode saved(*node->blok, Coord(-1, 2));
    // The coordinate passed to the constructor is added to the node's cell: 3 - 1 = 2 and 4 + 2 =
    // 6.
    EXPECT_EQ(saved.GetPosition(), Coord(2, 6));
    EXPECT_EQ(saved.P, DamageType::TwoSuper);
}

}  // namespace
}  // namespace maptest
