/*
 * Builds a random map in two passes, fuel nodes and then weak walls, each drawn in one part of the
 * arena and mirrored into the rest. Home nodes follow the random nodes and the fixed corner walls
 * follow the random walls. Occupied cells are looked up only in the list being filled, so nodes
 * and walls don't block each other.
 */
#include "maps/MapGenerator.h"

#include <algorithm>

#include "core/DirectionTools.h"
#include "engine/Random.h"
#include "maps/MapLoader.h"

namespace {

constexpr ConnectionPoint kTeam1Points[] = {{{3, 11}, Direction::Down}, {{3, -1}, Direction::Up}};
constexpr ConnectionPoint kTeam2Points[] = {{{13, 11}, Direction::Down}, {{13, -1}, Direction::Up}};
// In front of the default bases, and under the default corner walls.
constexpr Coord kForbidden[] = {{1, 4}, {1, 5}, {1, 6}, {15, 4}, {15, 5}, {15, 6},
                                {3, 0}, {3, 10}, {13, 0}, {13, 10}};
constexpr int kMinX = 1, kMaxX = 15, kMinY = 0, kMaxY = 10;
constexpr int kMirrorX = 8, kMirrorY = 5;

// A negative count becomes 0, and one above 165 becomes 165.
int Bounded(int count) { return std::clamp(count, 0, MapGenerator::MaxThings); }

}  // namespace

std::shared_ptr<MapData> MapGenerator::GenerateMap(MapGenerationOptions& options) {
    auto map = std::make_shared<MapData>();
    map->Custom = false;
    std::vector<MapFuelNode> nodes;
    SpawnThings(nodes, MapFuelNode{}, Bounded(options.randomNodes), kMinX, kMaxX, kMinY, kMaxY, options.symmetryX,
                options.symmetryY, kMirrorX, kMirrorY, {});
    options.homenodesPerPlayer = std::min(options.homenodesPerPlayer, MaxHomeNodes);
    // Added after the scattering and its mirroring, so a home node whose cell is already taken is
    // skipped rather than doubled.
    AddHomeNodes(nodes, kTeam1Points, options.homenodesPerPlayer, options.homenodedistance);
    AddHomeNodes(nodes, kTeam2Points, options.homenodesPerPlayer, options.homenodedistance);
    map->FuelNodes = std::move(nodes);

    std::vector<MapBlock> walls;
    SpawnThings(walls, MapBlock(Coord::Zero, Things::WeakWall), Bounded(options.walls), kMinX, kMaxX, kMinY, kMaxY,
                options.symmetryX, options.symmetryY, kMirrorX, kMirrorY, kForbidden);
    map->MapBlocks = std::move(walls);
    for (const MapBlock& corner : MapLoader::GetDefaultBlocks()) map->MapBlocks.push_back(corner);
    return map;
}

// With 16 things and both mirrors, number drops to 8 and 4 are drawn; the x mirror makes them 8
// and the y mirror 16. Halving rounds down, so 7 gives 1 draw and at most 4 things. The total is
// an upper limit: things on a mirror axis gain no image there, and a draw may find no cell.
template <class Item>
void MapGenerator::SpawnThings(std::vector<Item>& things, const Item& tmpl, int number, int minX, int maxX,
                               int minY, int maxY, bool symmetryX, bool symmetryY, int xmirrorpos, int ymirrorpos,
                               std::span<const Coord> forbidden) {
    if (symmetryX) number /= 2;
    const int draws = symmetryY ? number / 2 : number;
    for (int i = 0; i < draws; ++i)
        AddOneThing(things, tmpl, minX, symmetryX ? kMirrorX : maxX, minY, symmetryY ? kMirrorY : maxY, forbidden);
    // Images aren't tested against the forbidden cells. That works because kForbidden is itself
    // symmetric about x = 8 and y = 5; keep it so when adding a cell.
    if (symmetryX) MirrorAll(things, true, false, xmirrorpos);
    if (symmetryY) MirrorAll(things, false, true, ymirrorpos);
}

template <class Item>
void MapGenerator::AddOneThing(std::vector<Item>& things, const Item& tmpl, int minX, int maxX, int minY, int maxY,
                               std::span<const Coord> forbidden) {
    // A thing that finds no cell in its tries is dropped without notice, which keeps a crowded box
    // from looping forever. Each try takes two numbers from the simulation's stream, so changing
    // the tests or the order of draws changes the later cells for the same seed.
    for (int tries = 0; tries < TriesPerThing; ++tries) {
        const int x = engine::Random::Sim().Range(minX, maxX + 1);
        const int y = engine::Random::Sim().Range(minY, maxY + 1);
        const Coord cell(x, y);
        if (IsThisOnForbiddenZone(forbidden, cell) || IsThereThingHere(things, cell)) continue;
        // The unmirrored copy brings over everything but the cell, such as a wall's kind; the cell
        // is set next.
        Item copy = tmpl.ReturnCopy(false, false, 0);
        copy.X = x;
        copy.Y = y;
        things.push_back(copy);
        return;
    }
}

template <class Item>
void MapGenerator::MirrorAll(std::vector<Item>& things, bool xmirror, bool ymirror, int mirrorpos) {
    // Images are gathered apart because adding to things inside the loop could invalidate its
    // iterators. An item on the axis is its own image (x = 8 gives 16 - 8 = 8), is found in things
    // and isn't added twice.
    std::vector<Item> images;
    for (const Item& item : things) {
        Item image = item.ReturnCopy(xmirror, ymirror, mirrorpos);
        if (!IsThereThingHere(things, image.GetPosition())) images.push_back(image);
    }
    things.insert(things.end(), images.begin(), images.end());
}

void MapGenerator::AddHomeNodes(std::vector<MapFuelNode>& things, std::span<const ConnectionPoint> points, int num,
                                int distance) {
    // A negative num counts as 0, and there are never more nodes than points.
    const std::size_t count = std::min<std::size_t>(std::max(num, 0), points.size());
    for (std::size_t i = 0; i < count; ++i) {
        // From (3, 11) facing down, a distance of 2 gives (3, 9). The limit of 11 still ends
        // inside the arena, at y = 0.
        const Coord cell = points[i].Position + DirectionTools::DirToCoord(points[i].Dir) * std::clamp(distance, 0, kMaxY + 1);
        if (IsThereThingHere(things, cell)) continue;
        MapFuelNode node;
        node.X = cell.x;
        node.Y = cell.y;
        things.push_back(node);
    }
}

template <class Item>
bool MapGenerator::IsThereThingHere(const std::vector<Item>& things, Coord pos) {
    return std::any_of(things.begin(), things.end(), [pos](const Item& item) { return item.GetPosition() == pos; });
}

bool MapGenerator::IsThisOnForbiddenZone(std::span<const Coord> forbidden, Coord pos) {
    return std::find(forbidden.begin(), forbidden.end(), pos) != forbidden.end();
}

// The template bodies live in this file, so other files can link only against the item types
// instantiated here. A new item type needs its own lines.
template void MapGenerator::SpawnThings(std::vector<MapFuelNode>&, const MapFuelNode&, int, int, int, int, int,
                                        bool, bool, int, int, std::span<const Coord>);
template void MapGenerator::SpawnThings(std::vector<MapBlock>&, const MapBlock&, int, int, int, int, int, bool,
                                        bool, int, int, std::span<const Coord>);
template void MapGenerator::MirrorAll(std::vector<MapFuelNode>&, bool, bool, int);
template void MapGenerator::MirrorAll(std::vector<MapBlock>&, bool, bool, int);
template bool MapGenerator::IsThereThingHere(const std::vector<MapFuelNode>&, Coord);
