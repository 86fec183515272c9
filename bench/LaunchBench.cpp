// From launch to the first frame drawn: the menus begun with the sound device open (SDL's dummy
// driver when no other is chosen), the first frame run and drawn offscreen at the canvas's size.
// The music is made in the background meanwhile; only once per process, since the made sounds are
// kept, so the benchmark runs one iteration.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/game/GameStart.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace {

void BM_LaunchToFirstFrame(benchmark::State& state) {
    engine::Log::SetThreshold(engine::LogLevel::Warning);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Screen::SetSize(1280, 720);
    for (auto _ : state) {
        auto world = std::make_unique<engine::World>();
        auto drawing = engine::sdl::SdlRenderBackend::Offscreen(1280, 720);
        if (!drawing) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        world->SetAudioBackend(std::make_unique<engine::sdl::SdlAudioBackend>());
        GameStart::BeginInMenus();
        world->RunFrame();
        drawing->Render(*world);
        // The rest of the music's making and the teardown are not the launch.
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
