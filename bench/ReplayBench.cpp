// A whole headless replay: the recorded base raid (docs/examples/base-raid.zvrec2) read, prepared
// and played on the fixed clock until its round is decided and every record enacted, as
// `beamfield --headless --replay FILE --report` plays it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/game/ReplayRun.h"
#include "core/services/OnlineServices.h"
#include "engine/AudioBackend.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/PlayBack.h"

namespace {

constexpr int kLongestFrames = 60 * 60 * 5;

void BM_HeadlessReplay(benchmark::State& state) {
    engine::Log::SetThreshold(engine::LogLevel::Error);
    int frames = 0;
    double simulated = 0;
    for (auto _ : state) {
        engine::Random::InitState(1);
        engine::World world;
        world.SetVisualsShown(false);
        world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
        world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
        std::string error;
        if (!StartReplay(BEAMFIELD_EXAMPLES "/base-raid.zvrec2", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        int frame = 0;
        for (; frame < kLongestFrames; ++frame) {
            world.RunFrame();
            const PlayBack* playback = PlayBack::Instance.get();
            if (Online().RoundIsOver() && (!playback || playback->Finished())) break;
        }
        frames = frame + 1;
        simulated = engine::Time::timeSinceLevelLoad();
    }
    state.counters["frames"] = frames;
    state.counters["simulatedSeconds"] = simulated;
}
BENCHMARK(BM_HeadlessReplay)->Unit(benchmark::kMillisecond);

}  // namespace
