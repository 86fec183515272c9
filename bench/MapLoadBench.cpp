// One round's arena from a map: the scene reload that tears the last round down, the map load
// and the whole arena set-up (teams, bases, pipes, zones, blocks, players, camera), per map.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/PersistentObject.h"
#include "core/services/PlayerColours.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/DefaultMapType.h"
#include "match/GameMaster.h"
#include "match/MatchFlow.h"

namespace {

struct Game {
    engine::World world;

    Game() {
        engine::Templates::Register("Colours", [](engine::GameObject& root) {
            auto* colours = root.AddComponent<playerColours>();
            colours->Players.resize(12);
        });
        MatchFlow::Register();
        engine::Instantiate(PersistentTemplate::Name);
    }
    GameMaster& gm() { return *GameMaster::Current(); }
};

// range(0): a built-in map type, or -1 for the practice room; range(1): loaded mirrored.
void BM_ArenaRoundFromMap(benchmark::State& state) {
    Game game;
    const bool practice = state.range(0) < 0;
    for (auto _ : state) {
        if (practice) {
            game.gm().StartSearch();
        } else {
            game.gm().StartLocalMatch(static_cast<DefaultMapType>(state.range(0)), 1);
        }
        game.gm()._Match->Players[0]->OnMirroredSide = state.range(1) != 0;
        game.world.RunFrame();  // the arena loads at the end of the frame
    }
}
BENCHMARK(BM_ArenaRoundFromMap)
    ->ArgNames({"map", "mirrored"})
    ->Args({static_cast<int>(DefaultMapType::Arena), 0})
    ->Args({static_cast<int>(DefaultMapType::Arena), 1})
    ->Args({static_cast<int>(DefaultMapType::ArenaMineCraft), 0})
    ->Args({-1, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
