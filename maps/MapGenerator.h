#pragma once
// Maps made at random for the map type Procedural: fuel nodes and weak walls scattered in one part
// of the arena and mirrored into the others, optional fuel nodes in front of each team's pipe
// ends, and the four corner walls. The loader adds the default volume, spawn squares, bases, pipes
// and zones. Cells come from the simulation's random stream (seeded by --seed in headless runs).

#include <memory>
#include <span>
#include <vector>

#include "core/Coord.h"
#include "core/Direction.h"
#include "maps/MapData.h"

struct MapGenerationOptions {
    bool symmetryY = true;  // mirror top-bottom about y = 5
    bool symmetryX = true;  // mirror left-right about x = 8
    int randomNodes = 16;
    int homenodesPerPlayer = 0;  // at most 2
    int homenodedistance = 2;    // cells in front of the pipe end
    int supernodes = 0;          // not used by the generator
    int ultranodes = 0;          // not used by the generator
    int walls = 0;
    int superwalls = 0;  // not used by the generator
};

// A pipe end and the direction into the map.
struct ConnectionPoint {
    Coord Position;
    Direction Dir = Direction::Up;
};

struct MapGenerator {
    MapGenerator() = delete;

    static constexpr int MaxHomeNodes = 2;
    static constexpr int TriesPerThing = 20;
    // Counts beyond this are far past a full arena (15 x 11 cells) and are lowered to it.
    static constexpr int MaxThings = 15 * 11;

    // A new map (Custom false); homenodesPerPlayer above 2 is lowered to 2 in the options too.
    static std::shared_ptr<MapData> GenerateMap(MapGenerationOptions& options);

    // Scatters copies of the template: number halved per mirror, drawn in the part of the box left
    // of x = 8 and below y = 5 that the mirrors use, then mirrored.
    template <class Item>
    static void SpawnThings(std::vector<Item>& things, const Item& tmpl, int number, int minX, int maxX, int minY,
                            int maxY, bool symmetryX, bool symmetryY, int xmirrorpos, int ymirrorpos,
                            std::span<const Coord> forbidden);
    // At most one copy, on a free and allowed cell found in 20 tries.
    template <class Item>
    static void AddOneThing(std::vector<Item>& things, const Item& tmpl, int minX, int maxX, int minY, int maxY,
                            std::span<const Coord> forbidden);
    // Adds each item's image where no item stood before.
    template <class Item>
    static void MirrorAll(std::vector<Item>& things, bool xmirror, bool ymirror, int mirrorpos);
    static void AddHomeNodes(std::vector<MapFuelNode>& things, std::span<const ConnectionPoint> points, int num,
                             int distance);

    template <class Item>
    static bool IsThereThingHere(const std::vector<Item>& things, Coord pos);
    static bool IsThisOnForbiddenZone(std::span<const Coord> forbidden, Coord pos);
};
