/*
 * Checks the random map generator and the random list of built-in maps. Results are random, so
 * most tests state rules that must hold for whatever is drawn: area, symmetry, upper bounds and
 * forbidden cells. A fixed seed makes a failure repeatable, and loops over several runs widen the
 * sample. Exact cells are compared only where nothing is random, as with home nodes and corner
 * walls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/Random.h"
#include "maps/MapGenerator.h"
#include "maps/MapRecordJson.h"
#include "maps/MapRandomizer.h"

namespace {

// Being a set, the result drops duplicates and ignores order. Comparing its size with that of the
// list therefore shows whether two nodes share a cell.
std::set<std::pair<int, int>> CellsOf(const std::vector<MapFuelNode>& nodes) {
    std::set<std::pair<int, int>> cells;
    for (const auto& n : nodes) cells.insert({n.X, n.Y});
    return cells;
}

class MapGeneratorTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each starts from the same seed whatever ran
    // before it.
    MapGeneratorTest() { engine::Random::InitState(7); }
};

TEST_F(MapGeneratorTest, DefaultOptionsGiveMirroredNodesAndTheFourCornerWalls) {
    for (int run = 0; run < 20; ++run) {
        MapGenerationOptions options;
        const auto map = MapGenerator::GenerateMap(options);
        EXPECT_FALSE(map->Custom);
        EXPECT_LE(map->FuelNodes.size(), 16u);
        EXPECT_GE(map->FuelNodes.size(), 1u);
        const std::set<std::pair<int, int>> cells = CellsOf(map->FuelNodes);
        EXPECT_EQ(cells.size(), map->FuelNodes.size()) << "one node a cell";
        for (auto [x, y] : cells) {
            // The area is 15 by 11 cells with its centre at (8, 5), so images lie at 16 - x and 10
            // - y. A node at (3, 2) needs others at (13, 2) and (3, 8); a node on a centre line is
            // its own image.
            EXPECT_TRUE(x >= 1 && x <= 15 && y >= 0 && y <= 10) << x << " " << y;
            EXPECT_TRUE(cells.contains({16 - x, y})) << "left-right image of " << x << " " << y;
            EXPECT_TRUE(cells.contains({x, 10 - y})) << "top-bottom image of " << x << " " << y;
        }
        ASSERT_EQ(map->MapBlocks.size(), 4u);
        EXPECT_EQ(map->MapBlocks[0].GetPosition(), Coord(3, 0));
        EXPECT_EQ(map->MapBlocks[3].GetPosition(), Coord(13, 10));
    }
}

TEST_F(MapGeneratorTest, DrawsAreHalvedPerMirror) {
    const struct {
        bool x, y;
        int nodes;
        std::size_t most;
        int maxDrawnX, maxDrawnY;
    } cases[] = {
        {true, true, 3, 0, 8, 5},     // 3 halved is 1, halved again 0
        {false, true, 6, 6, 15, 5},   // 3 draws in the lower half, then their images
        {false, false, 5, 5, 15, 10}, // anywhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nodes);
        std::vector<MapFuelNode> nodes;
        MapGenerator::SpawnThings(nodes, MapFuelNode{}, c.nodes, 1, 15, 0, 10, c.x, c.y, 8, 5, {});
        EXPECT_LE(nodes.size(), c.most);
        if (c.nodes == 5) {
            EXPECT_EQ(nodes.size(), 5u);
        }
        // Drawn nodes come first in the list and their images after them, so only the first half
        // is held to the drawing limits. Rounding up covers an odd size: 5 nodes count as 3 drawn.
        const std::size_t drawn = c.y ? nodes.size() / 2 + nodes.size() % 2 : nodes.size();
        for (std::size_t i = 0; i < drawn && i < nodes.size(); ++i) {
            EXPECT_LE(nodes[i].X, c.maxDrawnX);
            EXPECT_LE(nodes[i].Y, c.maxDrawnY);
        }
    }
}

TEST_F(MapGeneratorTest, HomeNodesStandInFrontOfThePipeEndsAndAreCappedAtTwo) {
    MapGenerationOptions options;
    options.randomNodes = 0;
    options.homenodesPerPlayer = 5;
    const auto map = MapGenerator::GenerateMap(options);
    // GenerateMap takes the options by reference and writes the capped count back, so the caller
    // sees 2 instead of 5.
    EXPECT_EQ(options.homenodesPerPlayer, 2);
    EXPECT_EQ(CellsOf(map->FuelNodes), (std::set<std::pair<int, int>>{{3, 9}, {3, 1}, {13, 9}, {13, 1}}));

    // With one home node per player only row 9 is used; the second adds row 1. Columns 3 and 13
    // are images of each other across x = 8.
    options.homenodesPerPlayer = 1;
    EXPECT_EQ(CellsOf(MapGenerator::GenerateMap(options)->FuelNodes), (std::set<std::pair<int, int>>{{3, 9}, {13, 9}}));
}

TEST_F(MapGeneratorTest, WallsNeverStandOnForbiddenCells) {
    const Coord forbidden[] = {{1, 4}, {1, 5}, {1, 6}, {15, 4}, {15, 5}, {15, 6}, {3, 0}, {3, 10}, {13, 0}, {13, 10}};
    for (int run = 0; run < 20; ++run) {
        MapGenerationOptions options;
        options.walls = 40;
        const auto map = MapGenerator::GenerateMap(options);
        // Without this check the loop below could pass by having no wall to look at.
        ASSERT_GT(map->MapBlocks.size(), 4u);
        // The last four blocks are the corner walls, which stand on forbidden cells themselves and
        // must be skipped. Adding 4 on the left avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 4 < map->MapBlocks.size(); ++i) {
            const MapBlock& wall = map->MapBlocks[i];
            EXPECT_EQ(wall.T, Things::WeakWall);
            EXPECT_FALSE(MapGenerator::IsThisOnForbiddenZone(forbidden, wall.GetPosition()));
        }
    }
}

TEST_F(MapGeneratorTest, HugeCountsAreBoundedAndNegativeOnesGiveNothing) {
    MapGenerationOptions options;
    // Over a billion nodes are asked for, but the area holds only 15 * 11 = 165 cells. The test
    // also has to finish, so the number of attempts must be bounded.
    options.randomNodes = 1 << 30;
    options.walls = -5;
    options.homenodedistance = 1 << 30;
    const auto map = MapGenerator::GenerateMap(options);
    EXPECT_LE(map->FuelNodes.size(), std::size_t(15 * 11));
    EXPECT_EQ(map->MapBlocks.size(), 4u);
}

TEST(MapRandomizerTest, FiftyBuiltInMapsRepeatingAfterTheLast) {
    // This test has no fixture, so it sets its own seed.
    engine::Random::InitState(3);
    const std::vector<int> list = MapRandomizer::GenerateRandomMapIndices();
    ASSERT_EQ(list.size(), 50u);
    for (int type : list) EXPECT_TRUE(type >= 0 && type <= 7);
    EXPECT_GT(std::set<int>(list.begin(), list.end()).size(), 1u);
    // The index wraps at the list size: 50 gives entry 0 again and 51 gives entry 1.
    EXPECT_EQ(MapRandomizer::GetNextMap(list, 50).MapType, MapRandomizer::GetNextMap(list, 0).MapType);
    EXPECT_EQ(int(MapRandomizer::GetNextMap(list, 51).MapType), list[1]);
    const MatchMapData a = MapRandomizer::GetNextMap(list, 2), b = MapRandomizer::GetNextMap(list, 2);
    // Compares the pointers, while the next line compares the contents. Callers can then change
    // the map of one match without touching another that uses the same type.
    EXPECT_NE(a.MapData, b.MapData) << "two separate records";
    EXPECT_EQ(engine::ToJsonText(*a.MapData), engine::ToJsonText(*b.MapData));
    for (int i = 0; i < 200; ++i) {
        const int drawn = MapRandomizer::GetRandomDefaultMap();
        EXPECT_TRUE(drawn >= 0 && drawn <= 7);
    }
}

}  // namespace
