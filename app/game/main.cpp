#include <cstdio>
#include <memory>

#include "app/game/CommandLine.h"
#include "app/game/HeadlessReport.h"
#include "app/game/Screenshot.h"
#include "app/game/WindowMode.h"
#include "engine/AudioBackend.h"
#include "engine/DemoScene.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"
#include "engine/World.h"

// Headless runs (and screenshots) use the fixed clock and the null backends; otherwise the game
// opens its window.
int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "beamfield: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    if (options->report) {
        const ReportRequest request{options->map, options->mirror, options->framesGiven ? options->frames : 1,
                                    options->seed, options->script};
        if (RunHeadlessReport(request, error)) return 0;
        std::fprintf(stderr, "beamfield: %s\n", error.c_str());
        return 1;
    }
    engine::Random::InitState(options->seed);
    engine::World world;
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    engine::RegisterDemoScene();
    const bool windowed = !options->headless && options->screenshot.empty();
    if (windowed)
        StartWindowedGame(world);
    else
        world.LoadSceneNow("Demo");
    if (!options->screenshot.empty()) {
        if (!RunForScreenshot(world, options->frames, options->screenshot)) return 1;
    } else if (windowed) {
        if (!RunInWindow(world, options->framesGiven ? options->frames : 0)) {
            std::fprintf(stderr, "beamfield: no window could be opened (try --headless)\n");
            return 1;
        }
    } else {
        world.RunFrames(options->frames);
    }

    const engine::DemoCounts counts = engine::CurrentDemoCounts();
    std::printf("beamfield: scene %s, %d frames, %.3f s simulated, %d sparks made, %d alive, seed %llu\n",
                world.activeScene().c_str(), engine::Time::frameCount(), engine::Time::time(), counts.made,
                counts.alive, static_cast<unsigned long long>(options->seed));
    return 0;
}
