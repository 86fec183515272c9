// One simulation frame of the busy arena (bench/BusyArena.h), and the turret line grid's rebuild
// after a change of the solids grid.

#include <benchmark/benchmark.h>

#include <utility>

#include "arena/Block.h"
#include "bench/AllocationCount.h"
#include "bench/BusyArena.h"
#include "core/References.h"
#include "engine/World.h"

namespace {

void BM_BusyArenaFrame(benchmark::State& state) {
    engine::World world;
    world.SetVisualsShown(false);  // nothing is drawn
    BuildBusyArena(world);
    const long allocationsBefore = AllocationsSoFar();
    for (auto _ : state) world.RunFrame();
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationsSoFar() - allocationsBefore) / static_cast<double>(state.iterations());
    // What the frames held, sampled over 10 s more after the timing.
    constexpr int Samples = 600;
    double balls = 0, firing = 0;
    for (int i = 0; i < Samples; ++i) {
        world.RunFrame();
        balls += BallsInFlight();
        firing += FiringTurrets();
    }
    state.counters["balls"] = balls / Samples;
    state.counters["firing"] = firing / Samples;
    state.counters["blocksPerSide"] = BlocksOfTeam(1);
}
BENCHMARK(BM_BusyArenaFrame)->Unit(benchmark::kMicrosecond);

// A character stepping in and out of a beam: each step walks every firing turret's beam again.
void BM_LineGridRebuildOnAStep(benchmark::State& state) {
    engine::World world;
    world.SetVisualsShown(false);  // nothing is drawn
    BuildBusyArena(world);
    Block& body = *world.CreateGameObject("body")->AddComponent<Block>();
    body.WhatAmI = Things::Player;
    body.TeamNum = body.PlayerNum = 2;
    body.transform().SetPosition({4, 5, 0});
    body.Init();
    ThingGrid& solids = Refs::Ref->_SolidsGrid;
    Coord from{4, 5}, to{4, 6};  // team 1's lone turret at (2, 6) fires along row 6
    for (auto _ : state) {
        solids.MoveFromHereToThere(from, to, body);
        std::swap(from, to);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineGridRebuildOnAStep)->Unit(benchmark::kMicrosecond);

}  // namespace
