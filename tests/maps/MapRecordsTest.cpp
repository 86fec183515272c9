/*
 * Checks the map records as plain data, with no world or loader. Most of it concerns mirroring:
 * EveryElement builds a map with one or more entries in each list, and the tests mirror it once to
 * check each new place and twice to get the original back. The rest covers the letters of pipe
 * directions, the search for a team's spawn cell, team numbers of the editor, copies of grid items
 * and the match options.
 */
#include <gtest/gtest.h>

#include "maps/MapData.h"
#include "maps/MapSerializer.h"

namespace {

// Each direction is one letter, kept in the order of the text. Unknown letters are skipped, so
// "UxR" gives Up and Right, and an empty text gives an empty list.
TEST(MapPipeSegmentData, DontConnectionLetters) {
    struct Case {
        std::string dcon;
        std::vector<Direction> dirs;
    };
    const Case cases[] = {
        {"UDLR", {Direction::Up, Direction::Down, Direction::Left, Direction::Right}},
        {"UxR", {Direction::Up, Direction::Right}},
        {"", {}},
    };
    for (const Case& c : cases) {
        MapPipeSegmentData pipe;
        pipe.Dcon = c.dcon;
        EXPECT_EQ(pipe.GetDontConnections(), c.dirs) << c.dcon;
    }
    MapPipeSegmentData pipe;
    // The order given is kept, so Left before Up makes "LU". The value 7 names no direction and
    // leaves no letter.
    pipe.SetDontConnections({Direction::Left, Direction::Up, static_cast<Direction>(7)});
    EXPECT_EQ(pipe.Dcon, "LU");
}

// One of every element, with the legacy optional fields set, so mirroring touches everything.
MapData EveryElement() {
    MapData map;
    map.Name = "Every";
    map.Volumes.push_back({CoordRect({1, 0}, {3, 2})});
    map.SpawnSquares.push_back({{2, 5}, 1, 0, LeftRight::Left});
    MapBase base({0, 5}, 1, Direction::Right, LeftRight::Left, 0);
    // An optional field that mirroring must leave alone.
    base.E = 20;
    map.SpawnPoints.push_back(base);
    map.Pipes.push_back({{3, -1}, 1, "DR"});
    map.FuelNodes.push_back(MapFuelNode({10, 5, 0}, DamageType::TwoSuper));
    MapBlock block({11, 3}, Things::WeakWall);
    // Stored as an integer, yet it still has to turn with the map.
    block.F = static_cast<int>(Direction::Left);
    map.MapBlocks.push_back(block);
    // Keeps its default facing, Up, which a mirror in x must not change.
    MapBlockFacing up({4, 4}, Things::Zaptor);
    MapBlockFacing left({5, 4}, Things::Zaptor);
    left.NF = Direction::Left;
    map.RotBlocks = {up, left};
    MapExclusionZoneData zone;
    zone.Vol = CoordRect({-8, -4}, {13, 19});
    zone.T = 1;
    map.ExZones.push_back(zone);
    MapTriggerData trigger;
    trigger.Vol = CoordRect({6, 6}, {2, 1});
    map.Triggers.push_back(trigger);
    MapBlockShop shop({7, 2}, Things::IndieShop);
    shop.NF = Direction::Right;
    map.Shops.push_back(shop);
    return map;
}

// Cells go from x to 16 - x. A rectangle is placed by its left edge, so it goes to 17 - x - width:
// the volume at 1, three wide, moves to 17 - 1 - 3 = 13, and the zone at -8, thirteen wide, to 17
// + 8 - 13 = 12.
TEST(MapData, MirrorAllMovesEveryElementAboutColumnEight) {
    MapData map = EveryElement();
    map.MirrorAll();
    EXPECT_TRUE(map.Mir);
    EXPECT_EQ(map.Volumes[0].Vol, CoordRect({13, 0}, {3, 2}));
    EXPECT_EQ(map.SpawnSquares[0].P, Coord(2, 5));  // players mirror their own spawn cells
    EXPECT_EQ(map.SpawnPoints[0].Wall, Coord(16, 5));
    EXPECT_EQ(map.SpawnPoints[0].Face, Direction::Left);
    EXPECT_EQ(map.SpawnPoints[0].LR, LeftRight::Right);
    EXPECT_EQ(map.Pipes[0].Pos, Coord(13, -1));
    // Letters swap like facings: Down stays and Right becomes Left.
    EXPECT_EQ(map.Pipes[0].Dcon, "DL");
    EXPECT_EQ(map.FuelNodes[0].GetPosition(), Coord(6, 5));
    EXPECT_EQ(map.MapBlocks[0].GetPosition(), Coord(5, 3));
    EXPECT_EQ(map.MapBlocks[0].F, static_cast<int>(Direction::Right));
    EXPECT_EQ(map.RotBlocks[0].NF, Direction::Up);
    EXPECT_EQ(map.RotBlocks[1].NF, Direction::Right);
    EXPECT_EQ(map.ExZones[0].Vol, CoordRect({12, -4}, {13, 19}));
    EXPECT_EQ(map.Triggers[0].Vol, CoordRect({9, 6}, {2, 1}));
    EXPECT_EQ(map.Shops[0].GetPosition(), Coord(9, 2));
    EXPECT_EQ(map.Shops[0].NF, Direction::Left);
}

// Mirroring is its own inverse. Loading relies on that when a map is turned and turned back.
TEST(MapData, MirrorAllTwiceGivesTheMapBack) {
    const MapData original = EveryElement();
    MapData map = original;
    map.MirrorAll();
    map.MirrorAll();
    EXPECT_EQ(MapSerializer::SerializeMap(map), MapSerializer::SerializeMap(original));
    // Compared directly as well, so that the check on these optional fields does not depend on the
    // serializer writing them.
    EXPECT_EQ(map.SpawnPoints[0].E, original.SpawnPoints[0].E);
    EXPECT_EQ(map.MapBlocks[0].F, original.MapBlocks[0].F);
}

// A width of zero must stay zero, and a second mirror must bring the zone back to column 4.
TEST(MapData, ZeroSizedZoneKeepsItsSizeWhenMirrored) {
    MapExclusionZoneData zone;
    zone.Vol.Position = {4, 2};
    zone.Vol.Size = {0, 3};
    zone.MirrorX(8);
    EXPECT_EQ(zone.Vol.Size, Coord(0, 3));
    zone.MirrorX(8);
    EXPECT_EQ(zone.Vol.Position, Coord(4, 2));
}

// Position in the list decides, not the numbers in the entries: (14, 2) comes before (14, 5) and
// wins. A team without a square gets Coord::Null.
TEST(MapData, SpawnForTeamIsTheFirstSquareInListOrder) {
    MapData map;
    map.SpawnSquares = {{{2, 5}, 1, 1, LeftRight::Left},
                        {{14, 2}, 2, 2, LeftRight::Right},
                        {{14, 5}, 2, 1, LeftRight::Right}};
    EXPECT_EQ(map.GetSpawnForThisTeam(2), Coord(14, 2));
    EXPECT_EQ(map.GetSpawnForThisTeam(3), Coord::Null);
}

// The editor's 0 stands for neutral 1000 and its -1 for universal 1001. Other numbers pass
// through, so a number already converted is not changed again.
TEST(MapData, EditorTeamNumbers) {
    const std::pair<int, int> cases[] = {{0, 1000}, {-1, 1001}, {2, 2}, {1000, 1000}};
    for (auto [editor, actual] : cases) EXPECT_EQ(MapData::MapEditorTeamNumsToActualTeamNums(editor), actual);
}

// With both flags set only x is mirrored: 16 - 3 = 13 while y stays 2. The copy is a plain block
// that keeps its kind but loses team and facing.
TEST(MapGridItem, CopiesForTheGeneratorMirrorInXFirst) {
    MapBlockFacing block({3, 2}, Things::Zaptor);
    block.Tm = 2;
    block.NF = Direction::Left;
    MapBlock both = block.ReturnCopy(true, true, 8);
    EXPECT_EQ(both.GetPosition(), Coord(13, 2));
    EXPECT_EQ(both.Tm, 0);
    EXPECT_EQ(both.GetFacing(), std::nullopt);
    EXPECT_EQ(both.T, Things::Zaptor);
    // With y alone, about row 5, the cell goes to 10 - 2 = 8.
    EXPECT_EQ(block.ReturnCopy(false, true, 5).GetPosition(), Coord(3, 8));

    MapFuelNode node({3.5f, 2.5f, 0}, DamageType::ThreeMega);
    EXPECT_EQ(node.GetPosition(), Coord(4, 2));  // halves round to even
    MapFuelNode copy = node.ReturnCopy(true, false, 8);
    // Column 3.5 mirrors to 12.5, which rounds to the even 12, the same as mirroring the rounded
    // column: 16 - 4 = 12.
    EXPECT_EQ(copy.GetPosition(), Coord(12, 2));
    EXPECT_EQ(copy.P, DamageType::ThreeMega);
    EXPECT_EQ(node.GetPosition(1.9f, true, 8), engine::Vector3(12, 2, 1.9f));
}

// Each key is either a flag or a number. Setting it as the other type has no effect, and reading
// it so gives false or 0.
TEST(MatchGameOptionsData, KeysReachTheirOwnFieldsOnly) {
    MatchGameOptionsData options;
    options.SetBool(MatchGameOptions::BlocksGoOnDeath, true);
    options.SetBool(MatchGameOptions::MaxZaptorSize, true);
    options.SetInt(MatchGameOptions::MaxZaptorSize, 4);
    options.SetInt(MatchGameOptions::Rotatezaptors, 9);
    EXPECT_TRUE(options.GetBool(MatchGameOptions::BlocksGoOnDeath));
    EXPECT_TRUE(options.GetBool(MatchGameOptions::ExclusionZonesGoOnDeath));
    EXPECT_FALSE(options.GetBool(MatchGameOptions::Rotatezaptors));
    EXPECT_FALSE(options.GetBool(MatchGameOptions::MaxZaptorSize));
    // The number 4 survives although the same key was also set as a flag.
    EXPECT_EQ(options.GetInt(MatchGameOptions::MaxZaptorSize), 4);
    EXPECT_EQ(options.GetInt(MatchGameOptions::BlocksGoOnDeath), 0);
}

}  // namespace
