// Cell lookups in the grids of things (hit and miss) and the grid search, on the default 17 x 11
// arena and on a 64 x 64 map.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/PathFinding.h"
#include "core/ThingGrid.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace {

class BenchBlock : public GridThing {
public:
    bool HasEnergyRole() const override { return false; }
    void ActualSplode() override {}
    void RemoteBallArrived() override {}
    void StopZapting() override {}
    void ZaptorEnteredGrid() override {}
    void ZaptorLeftGrid() override {}
    void GridLayoutChanged() override {}
};

// A map of the given size with about one cell in four walled, and the free cells to look up.
struct Map {
    int width, height;
    ThingGrid grid;
    std::vector<Coord> walls, free;
    engine::World world;

    Map(int w, int h) : width(w), height(h) {
        engine::Random::InitState(17);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                // Keep the middle row open so that a route across always exists.
                if (y != h / 2 && engine::Random::Sim().Range(0, 4) == 0) {
                    auto* wall = world.CreateGameObject("wall")->AddComponent<BenchBlock>();
                    wall->PlayerNum = 1000;
                    grid.BuildHere({x, y}, *wall, false);
                    walls.push_back({x, y});
                } else {
                    free.push_back({x, y});
                }
            }
    }

    std::vector<PositionAndCost> Neighbours(Coord pos) const {
        std::vector<PositionAndCost> out;
        for (Coord n : pos.VonNeumann())
            if (n.x >= 0 && n.x < width && n.y >= 0 && n.y < height && !grid.IsSomethingHere(n))
                out.emplace_back(n, 1.0f);
        return out;
    }
};

std::unique_ptr<Map> MakeMap(const benchmark::State& state) {
    return std::make_unique<Map>(int(state.range(0)), int(state.range(1)));
}

void BM_CellLookupHit(benchmark::State& state) {
    auto map = MakeMap(state);
    std::size_t i = 0;
    for (auto _ : state) {
        const Coord c = map->walls[i++ % map->walls.size()];
        benchmark::DoNotOptimize(map->grid.GetThingHere<GridThing>(c));
        benchmark::DoNotOptimize(map->grid.IsEnemyBlockHere(c, 1));
    }
}

void BM_CellLookupMiss(benchmark::State& state) {
    auto map = MakeMap(state);
    std::size_t i = 0;
    for (auto _ : state) {
        const Coord c = map->free[i++ % map->free.size()];
        benchmark::DoNotOptimize(map->grid.GetThingHere<GridThing>(c));
        benchmark::DoNotOptimize(map->grid.IsEnemyBlockHere(c, 1));
    }
}

void BM_PathAcrossTheMap(benchmark::State& state) {
    auto map = MakeMap(state);
    const Coord from{0, map->height / 2}, to{map->width - 1, map->height / 2};
    const GetNeighboursForAStar neighbours = [&](Coord pos, Coord) { return map->Neighbours(pos); };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AStarSearch::GetPathFromTo(from, to, neighbours, AStarSearch::ManhattanHeuristic));
}

void BM_FloodWithoutGoal(benchmark::State& state) {
    // The energy network's source search: no estimate, the whole reachable map is visited.
    auto map = MakeMap(state);
    const GetNeighboursForAStar neighbours = [&](Coord pos, Coord) { return map->Neighbours(pos); };
    const GetHeuristic none = [](Coord, Coord) { return 0.0f; };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AStarSearch::GetPathFromTo({0, map->height / 2}, Coord::Null, neighbours, none));
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({17, 11})->Args({64, 64});
}

}  // namespace

BENCHMARK(BM_CellLookupHit)->Apply(Sizes);
BENCHMARK(BM_CellLookupMiss)->Apply(Sizes);
BENCHMARK(BM_PathAcrossTheMap)->Apply(Sizes);
BENCHMARK(BM_FloodWithoutGoal)->Apply(Sizes);
