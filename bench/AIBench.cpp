// The computer players' cost: a whole frame of a match between two of them once it is busy, and
// their heaviest single decisions taken in that state (the site choosers, the lane scanner, the
// connection search and one step's path search).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "ai/AIController.h"
#include "ai/AIToolConnecter.h"
#include "ai/AIToolZaptorSiteChooser.h"
#include "ai/PathFinder.h"
#include "ai/PgenSiteChooser.h"
#include "app/game/HeadlessStart.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/References.h"
#include "engine/World.h"
#include "match/GameMaster.h"
#include "match/Player.h"

namespace {

// Two computer players on the built-in arena 45 simulated seconds in: both sides have reactors,
// walls and turrets, some of them firing, and both are in the middle of plans.
class BusyComputerMatch {
public:
    static constexpr int SettleFrames = 45 * 60;

    BusyComputerMatch() {
        MatchSetup setup;
        setup.computers = {AIPersonas::SuperBot, AIPersonas::Dueler};
        std::string error;
        game.BeginMatch(setup, error);
        game.Play(SettleFrames, error);
    }

    bool Over() const {
        const GameMaster* gm = GameMaster::Current();
        return !gm || !gm->_Match || gm->_Match->CurrentRound.RoundOver;
    }

    AIController& Bot(int num) const {
        return *dynamic_cast<AIController*>(Refs::Ref->GetPlayer<Player>(num)->_AIController.get());
    }

    HeadlessGame game{1};
};

// One whole frame; when a round ends (a character burns), a fresh match is settled untimed. The
// firing turrets per frame are counted alongside.
void BM_TwoComputersFrame(benchmark::State& state) {
    auto match = std::make_unique<BusyComputerMatch>();
    double firing = 0;
    for (auto _ : state) {
        if (match->Over()) {
            state.PauseTiming();
            match.reset();
            match = std::make_unique<BusyComputerMatch>();
            state.ResumeTiming();
        }
        match->game.World().RunFrame();
        if (const ZaptorGrid* turrets = ZaptorGrid::Instance.get()) firing += static_cast<double>(turrets->Zaptors.size());
    }
    state.counters["firing"] = firing / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TwoComputersFrame)->Unit(benchmark::kMicrosecond);

template <class Decide>
void Decision(benchmark::State& state, Decide decide) {
    BusyComputerMatch match;
    AIController& bot = match.Bot(2);
    for (auto _ : state) benchmark::DoNotOptimize(decide(bot));
}

void BM_NormalZaptorSite(benchmark::State& state) {
    Decision(state, [](AIController& bot) { return AIToolZaptorSiteChooser().FindBestZaptorSite(bot); });
}
BENCHMARK(BM_NormalZaptorSite)->Unit(benchmark::kMicrosecond);

void BM_SuperZaptorSite(benchmark::State& state) {
    Decision(state, [](AIController& bot) { return AIToolZaptorSiteChooser().FindBestSuperZaptorSite(bot); });
}
BENCHMARK(BM_SuperZaptorSite)->Unit(benchmark::kMicrosecond);

void BM_SuperCheezSite(benchmark::State& state) {
    Decision(state, [](AIController& bot) { return AIToolZaptorSiteChooser().FindBestSuperCheezSite(bot); });
}
BENCHMARK(BM_SuperCheezSite)->Unit(benchmark::kMicrosecond);

void BM_ReactorSiteAndLaneScan(benchmark::State& state) {
    Decision(state, [](AIController& bot) { return AIToolPgenSiteChooser::IdentifyBestPgenSite(bot); });
}
BENCHMARK(BM_ReactorSiteAndLaneScan)->Unit(benchmark::kMicrosecond);

// The connection search from the middle of the arena, flooding out to the first connected block.
void BM_ConnectionSearch(benchmark::State& state) {
    Decision(state, [](AIController& bot) {
        return AIToolConnecter().GetShortestConnectionPathToThis(bot, {8, 5}).has_value();
    });
}
BENCHMARK(BM_ConnectionSearch)->Unit(benchmark::kMicrosecond);

// A step's path search across the arena, corner to corner.
void BM_MoveSearchAcrossTheArena(benchmark::State& state) {
    Decision(state, [](AIController& bot) { return bot._PathFinder->GetPathFromTo({14, 0}, {2, 10}).size(); });
}
BENCHMARK(BM_MoveSearchAcrossTheArena)->Unit(benchmark::kMicrosecond);

}  // namespace
