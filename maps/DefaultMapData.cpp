/*
 * Turns compact tables of grid cells into the JSON text of the built-in maps and picks a map by
 * its type. Eight maps go from a node table and an optional block table through BuiltInText; the
 * practice room, which also has volumes, pipes and spawns, is put together as a MapData and
 * written by MapSerializer. Each text is built at the first call of its accessor and then kept.
 * MatchMapDataFromMapType parses the chosen text back into map data, so the keys and enum numbers
 * written here must be those the parser reads.
 */
#include "maps/DefaultMapData.h"

#include <span>

#include "core/Constants.h"
#include "maps/MapSerializer.h"

namespace {

// A node's cell and power. The tables name the power only where it isn't OneNormal, so {13, 2} in
// SuperNodes is a normal node.
struct NodeCell {
    int x, y;
    DamageType power = DamageType::OneNormal;
};

// A block's cell and kind; a bare pair such as {9, 2} is a weak wall.
struct BlockCell {
    int x, y;
    Things kind = Things::WeakWall;
};

// {"FuelNodes":[{"X":..,"Y":..,"P":..}],"MapBlocks":[{"X":..,"Y":..,"T":..}]}: blocks carry no team
// (so they are neutral), and a map without blocks may leave out the key altogether.
std::string BuiltInText(std::span<const NodeCell> nodes, std::optional<std::span<const BlockCell>> blocks) {
    engine::Json map = engine::Json::object();
    // Created before the loop, so the key is written even when there are no nodes.
    engine::Json& nodeList = map["FuelNodes"] = engine::Json::array();
    for (const NodeCell& n : nodes)
        nodeList.push_back({{"X", n.x}, {"Y", n.y}, {"P", static_cast<int>(n.power)}});
    // An absent optional leaves the key out, as for Arena, while an empty span still writes an
    // empty list, as for CentreNodes and Diagonal.
    if (blocks) {
        engine::Json& blockList = map["MapBlocks"] = engine::Json::array();
        for (const BlockCell& b : *blocks) {
            // The kind is written as its enum number, so the text follows the enum if its values
            // change.
            blockList.push_back({{"X", b.x}, {"Y", b.y}, {"T", static_cast<int>(b.kind)}});
        }
    }
    return engine::DumpJson(map);
}

// Rows 2, 5 and 8 of columns 6, 8 and 10, and the rows 2 and 8 of columns 3 and 13.
constexpr NodeCell ArenaNodes[] = {
    {6, 8}, {13, 8}, {8, 8},  {3, 8},  {6, 5}, {6, 2}, {10, 2},
    {3, 2}, {10, 8}, {10, 5}, {13, 2}, {8, 2}, {8, 5},
};

// A wall down the whole of column 8, over its three nodes.
constexpr BlockCell CentreWall[] = {
    {8, 0}, {8, 1}, {8, 3}, {8, 5}, {8, 6}, {8, 7}, {8, 10}, {8, 2}, {8, 9}, {8, 8}, {8, 4},
};

// Every odd cell from x 5 to 11 and y 1 to 9, and (3, 9) and (13, 9).
constexpr NodeCell BombermanNodes[] = {
    {13, 9}, {3, 9}, {11, 1}, {7, 1}, {9, 5}, {5, 1},  {11, 7}, {5, 3}, {11, 9}, {7, 9}, {7, 7},
    {9, 9},  {9, 7}, {11, 5}, {9, 1}, {5, 7}, {11, 3}, {5, 5},  {9, 3}, {7, 3},  {5, 9}, {7, 5},
};

// Full columns 4, 6, 8, 10, 12 and the even rows 2 to 8 between them: each node sits in its own pocket.
constexpr BlockCell BombermanBlocks[] = {
    {5, 2},   {7, 2},  {9, 2},  {11, 2}, {11, 4}, {9, 4},  {7, 4},  {5, 4},  {5, 6},  {7, 6},   {9, 6},
    {11, 6},  {11, 8}, {9, 8},  {7, 8},  {5, 8},  {12, 0}, {12, 1}, {12, 3}, {12, 5}, {12, 6},  {12, 7},
    {12, 10}, {12, 2}, {12, 9}, {12, 8}, {12, 4}, {10, 4}, {10, 8}, {10, 9}, {10, 2}, {10, 10}, {10, 7},
    {10, 6},  {10, 5}, {10, 3}, {10, 1}, {10, 0}, {4, 0},  {4, 1},  {4, 3},  {4, 5},  {4, 6},   {4, 7},
    {4, 10},  {4, 2},  {4, 9},  {4, 8},  {4, 4},  {6, 4},  {6, 8},  {6, 9},  {6, 2},  {6, 10},  {6, 7},
    {6, 6},   {6, 5},  {6, 3},  {6, 1},  {6, 0},  {8, 0},  {8, 1},  {8, 3},  {8, 5},  {8, 6},   {8, 7},
    {8, 10},  {8, 2},  {8, 9},  {8, 8},  {8, 4},
};

// Twelve nodes at x 6, 8 and 10 in rows 1, 3, 7 and 9, then four in the open at x 3 and 13 in rows
// 1 and 9.
constexpr NodeCell MineCraftNodes[] = {
    {8, 1}, {6, 1}, {10, 1}, {10, 3}, {6, 3},  {8, 3},  {10, 7}, {6, 7},
    {8, 7}, {8, 9}, {6, 9},  {10, 9}, {13, 9}, {13, 1}, {3, 1},  {3, 9},
};

// The whole rectangle x 5 to 11, y 0 to 10, burying twelve of the nodes.
constexpr BlockCell MineCraftBlocks[] = {
    {9, 6},  {10, 5},  {5, 5},  {8, 4},   {8, 8},  {11, 0}, {6, 10}, {8, 9},  {11, 9}, {9, 4},  {6, 8},
    {6, 3},  {9, 1},   {10, 3}, {7, 4},   {5, 9},  {6, 6},  {5, 8},  {8, 2},  {9, 5},  {11, 7}, {7, 0},
    {7, 10}, {5, 0},   {7, 9},  {8, 10},  {6, 9},  {8, 7},  {6, 7},  {5, 7},  {7, 1},  {6, 0},  {5, 4},
    {7, 8},  {10, 1},  {5, 1},  {10, 7},  {6, 5},  {10, 4}, {9, 9},  {5, 6},  {7, 2},  {10, 2}, {9, 0},
    {11, 6}, {11, 10}, {6, 1},  {7, 3},   {11, 8}, {5, 10}, {9, 8},  {11, 2}, {6, 2},  {6, 4},  {10, 9},
    {9, 3},  {8, 6},   {8, 5},  {7, 6},   {5, 3},  {9, 7},  {5, 2},  {8, 3},  {11, 4}, {9, 10}, {8, 1},
    {11, 1}, {11, 5},  {10, 6}, {10, 10}, {10, 8}, {8, 0},  {10, 0}, {7, 7},  {11, 3}, {7, 5},  {9, 2},
};

// A 3 x 3 block at the centre and one node for each side.
constexpr NodeCell CentreNodeCells[] = {
    {8, 4}, {7, 5}, {7, 4}, {13, 2}, {9, 4}, {8, 6}, {8, 5}, {9, 5}, {9, 6}, {3, 8}, {7, 6},
};

// The layout maps onto itself under a half turn about (8, 5): (3, 9) swaps with (13, 1) and (5, 7)
// with (11, 3). Moving one node means moving its partner too if both sides are to stay equal.
constexpr NodeCell DiagonalNodes[] = {
    {8, 5}, {8, 0}, {8, 10}, {5, 7}, {5, 3}, {3, 9}, {11, 7}, {11, 3}, {13, 1},
};

// Two mirrored rows, y 1 and y 9, each with nodes at x 3, 6 to 10 and 13. None lies under the
// centre blocks.
constexpr NodeCell SidewarNodes[] = {
    {7, 1}, {8, 1}, {9, 1},  {9, 9},  {8, 9},  {7, 9}, {10, 9},
    {6, 9}, {6, 1}, {10, 1}, {13, 1}, {13, 9}, {3, 9}, {3, 1},
};

// Fills x 7 to 9, y 4 to 6.
constexpr BlockCell SidewarBlocks[] = {
    {9, 4}, {8, 4}, {7, 4}, {7, 5}, {8, 5}, {9, 5}, {9, 6}, {8, 6}, {7, 6},
};

// The stronger nodes all stand in column 8, at equal distance from the normal ones at x 3 and 13,
// so neither side is nearer to them.
constexpr NodeCell SuperNodes[] = {
    {13, 2},
    {13, 8},
    {3, 2},
    {8, 2, DamageType::TwoSuper},
    {8, 5, DamageType::ThreeMega},
    {8, 8, DamageType::TwoSuper},
    {3, 8},
};

// Weak walls ring the two super nodes, super walls the strongest one.
constexpr BlockCell SuperBlocks[] = {
    {9, 2},
    {8, 1},
    {7, 2},
    {8, 3},
    {9, 8},
    {8, 9},
    {7, 8},
    {7, 5, Things::SuperWall},
    {8, 4, Things::SuperWall},
    {9, 5, Things::SuperWall},
    {8, 7},
    {8, 6, Things::SuperWall},
};

// Fixes the middle value at 1, which all pipe segments of the practice room share.
MapPipeSegmentData Pipe(int x, int y, const char* dcon) {
    return {{x, y}, 1, dcon};
}

// One team, one base, one spawn square; columns 1 to 4 stay free of weak walls and every node is free.
MapData PracticeRoom() {
    MapData map;
    map.Name = "practiceRoom";
    map.Custom = true;
    map.Volumes = {{CoordRect({0, 0}, {1, 1})}, {CoordRect({1, 0}, {15, 11})}};
    map.SpawnSquares = {{{2, 5}, 1, 0, LeftRight::Left}};
    map.SpawnPoints = {MapBase({0, 5}, 1, Direction::Right, LeftRight::Left, 0)};
    // Two runs of ten segments, each listed from end to end. The first goes from (3, -1) left to x
    // -2 and then along that column to y 3; the second mirrors it about y 5, from (3, 11) to (-2,
    // 7). Each segment touches the one before it, so a changed cell breaks the run unless its
    // neighbours change too.
    map.Pipes = {
        Pipe(3, -1, "DR"),  Pipe(2, -1, "UD"),  Pipe(1, -1, "UD"), Pipe(0, -1, "UD"), Pipe(-1, -1, "UD"),
        Pipe(-2, -1, "DL"), Pipe(-2, 0, "LR"),  Pipe(-2, 1, "LR"), Pipe(-2, 2, "LR"), Pipe(-2, 3, "LR"),
        Pipe(3, 11, "UR"),  Pipe(2, 11, "UD"),  Pipe(1, 11, "UD"), Pipe(0, 11, "UD"), Pipe(-1, 11, "UD"),
        Pipe(-2, 11, "UL"), Pipe(-2, 10, "LR"), Pipe(-2, 9, "LR"), Pipe(-2, 8, "LR"), Pipe(-2, 7, "LR"),
    };
    // The same thirteen cells as ArenaNodes, in another order.
    const Coord nodes[] = {{10, 5}, {8, 5},  {6, 5}, {8, 8}, {8, 2}, {10, 2}, {10, 8},
                           {13, 2}, {13, 8}, {6, 8}, {6, 2}, {3, 8}, {3, 2}};
    for (Coord c : nodes) map.FuelNodes.push_back(MapFuelNode(c.ToVec3(0), DamageType::OneNormal));
    // Covers x 5 to 15 and y 0 to 10 except for the eleven nodes there and twelve open cells in
    // columns 5, 7 and 9, such as (5, 1) and (7, 3). A node added in this area needs its cell
    // taken off this list to stay free.
    const Coord weakWalls[] = {
        {11, 3}, {11, 7}, {12, 4}, {12, 6}, {12, 9}, {12, 1},  {14, 3}, {14, 7}, {14, 9},  {14, 1},  {5, 3},
        {5, 7},  {9, 3},  {7, 4},  {7, 6},  {9, 7},  {11, 1},  {11, 9}, {14, 4}, {14, 6},  {12, 7},  {11, 6},
        {11, 4}, {12, 3}, {13, 0}, {10, 0}, {9, 0},  {8, 0},   {7, 0},  {6, 0},  {5, 0},   {13, 10}, {10, 10},
        {9, 10}, {8, 10}, {7, 10}, {6, 10}, {5, 10}, {11, 10}, {11, 0}, {12, 0}, {12, 10}, {14, 0},  {14, 10},
        {15, 0}, {15, 1}, {15, 2}, {15, 3}, {15, 4}, {15, 5},  {15, 6}, {15, 7}, {15, 8},  {15, 9},  {15, 10},
        {13, 5}, {14, 5}, {13, 4}, {13, 6}, {13, 9}, {14, 8},  {13, 7}, {13, 3}, {14, 2},  {13, 1},  {12, 2},
        {12, 5}, {12, 8}, {11, 2}, {10, 1}, {10, 3}, {9, 2},   {8, 1},  {8, 3},  {7, 2},   {6, 1},   {5, 2},
        {6, 3},  {11, 5}, {10, 4}, {10, 6}, {9, 5},  {8, 4},   {8, 6},  {7, 5},  {6, 4},   {5, 5},   {6, 6},
        {10, 9}, {11, 8}, {10, 7}, {8, 7},  {9, 8},  {8, 9},   {7, 8},  {6, 7},  {6, 9},   {5, 8},
    };
    for (Coord c : weakWalls) {
        MapBlock block(c, Things::WeakWall);
        // Set before push_back, which stores a copy of the block.
        block.Tm = 1000;
        map.MapBlocks.push_back(block);
    }
    // The only blocks left of column 5. Each sits right beside the first segment of a pipe run, at
    // (3, 11) and (3, -1), and they differ from the weak walls in both kind and Tm.
    for (Coord c : {Coord{3, 10}, Coord{3, 0}}) {
        MapBlock wall(c, Things::Wall);
        wall.Tm = 1;
        map.MapBlocks.push_back(wall);
    }
    return map;
}

}  // namespace

const std::string& DefaultMapData::Arena() {
    // A function-local static is built once, at the first call, and lives until the program ends,
    // so callers may keep the returned reference. The other accessors work the same way.
    static const std::string text = BuiltInText(ArenaNodes, std::nullopt);
    return text;
}

const std::string& DefaultMapData::ArenaWithWall() {
    // Shares its nodes with Arena, so an edit to ArenaNodes changes both maps.
    static const std::string text = BuiltInText(ArenaNodes, CentreWall);
    return text;
}

const std::string& DefaultMapData::Bomberman() {
    static const std::string text = BuiltInText(BombermanNodes, BombermanBlocks);
    return text;
}

const std::string& DefaultMapData::MineCraft() {
    static const std::string text = BuiltInText(MineCraftNodes, MineCraftBlocks);
    return text;
}

const std::string& DefaultMapData::CentreNodes() {
    static const std::string text = BuiltInText(CentreNodeCells, std::span<const BlockCell>());
    return text;
}

const std::string& DefaultMapData::Diagonal() {
    static const std::string text = BuiltInText(DiagonalNodes, std::span<const BlockCell>());
    return text;
}

const std::string& DefaultMapData::Sidewar() {
    static const std::string text = BuiltInText(SidewarNodes, SidewarBlocks);
    return text;
}

const std::string& DefaultMapData::Super() {
    static const std::string text = BuiltInText(SuperNodes, SuperBlocks);
    return text;
}

const std::string& DefaultMapData::Practice() {
    // Goes through the serializer because BuiltInText can write only nodes and blocks.
    static const std::string text = MapSerializer::SerializeMap(PracticeRoom());
    return text;
}

// Returns a copy of the stored text. Practice has no case here and is reached only through its own
// accessor.
std::optional<std::string> DefaultMapData::GetDefaultMap(DefaultMapType whichone) {
    switch (whichone) {
        case DefaultMapType::Arena:
            return Arena();
        case DefaultMapType::ArenaWithWall:
            return ArenaWithWall();
        case DefaultMapType::ArenaBomberman:
            return Bomberman();
        case DefaultMapType::ArenaMineCraft:
            return MineCraft();
        case DefaultMapType::ArenaCentreNodes:
            return CentreNodes();
        case DefaultMapType::ArenaDiagonal:
            return Diagonal();
        case DefaultMapType::ArenaSidewar:
            return Sidewar();
        case DefaultMapType::ArenaSuper:
            return Super();
        default:
            // Random and Procedural end up here: they have a name but no fixed text.
            return std::nullopt;
    }
}

// The type is kept even when there is no text, so a caller that finds MapData null can still see
// which kind of map was chosen. Otherwise each call parses the text anew.
MatchMapData DefaultMapData::MatchMapDataFromMapType(DefaultMapType maptype) {
    MatchMapData choice;
    choice.MapType = maptype;
    std::optional<std::string> text = GetDefaultMap(maptype);
    // The name is passed separately because BuiltInText writes none into the map.
    choice.MapData = text ? MapSerializer::DeSerializeMap(*text, GetDefaultMapName(maptype)) : nullptr;
    return choice;
}

std::string DefaultMapData::GetDefaultMapName(DefaultMapType whichone) {
    switch (whichone) {
        case DefaultMapType::ArenaWithWall:
            return "Wall Arena";
        case DefaultMapType::ArenaBomberman:
            return "Bomberman";
        case DefaultMapType::ArenaMineCraft:
            return "Minecraft";
        case DefaultMapType::ArenaCentreNodes:
            return "Centre";
        case DefaultMapType::ArenaDiagonal:
            return "Diagonal";
        case DefaultMapType::ArenaSidewar:
            return "Sidewar";
        case DefaultMapType::ArenaSuper:
            return "Super";
        case DefaultMapType::Random:
            return "Random each round";
        case DefaultMapType::Procedural:
            return "Procedural Arena";
        // Arena has no case of its own and shares its name with any unlisted value.
        default:
            return "Arena";
    }
}

// The argument is ignored: every map is played in the same scene.
std::string DefaultMapData::DefaultMapToSceneName(const MatchMapData&) {
    return Constants::SceneName_Arena;
}
