// A map at every cap of MapCaps (tests/support/CappedMap.h): the arena built from it, and a frame
// of two computer players playing on it. Goals: the build under 100 ms, the frame under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game/ComputerSeats.h"
#include "app/game/HeadlessStart.h"
#include "app/game/MapChoice.h"
#include "engine/World.h"
#include "maps/MapData.h"
#include "match/GameMaster.h"
#include "tests/support/CappedMap.h"

namespace {

struct CappedMatch {
    HeadlessGame game{1};
    engine::World& world = game.World();
    GameMaster* gm = nullptr;
    MapChoice choice{false, DefaultMapType::Custom, std::make_shared<MapData>(testsupport::CappedMap())};

    CappedMatch() {
        std::string error;
        gm = game.Begin(error);
        if (!gm) std::abort();
    }
    // The arena loads at the end of the frame the match starts in.
    void Start() {
        choice.Launch(*gm, false);
        ComputerSeats{AIPersonas::SuperBot, AIPersonas::Dueler}.Seat(*gm);
        world.RunFrame();
    }
};

void BM_CappedMapBuild(benchmark::State& state) {
    CappedMatch match;
    for (auto _ : state) match.Start();
}
BENCHMARK(BM_CappedMapBuild)->Unit(benchmark::kMillisecond);

// Ten simulated seconds in, both computer players busy with their plans.
void BM_CappedMapFrameTwoComputers(benchmark::State& state) {
    CappedMatch match;
    match.Start();
    match.world.RunFrames(600);
    for (auto _ : state) match.world.RunFrame();
}
BENCHMARK(BM_CappedMapFrameTwoComputers)->Unit(benchmark::kMicrosecond);

}  // namespace
