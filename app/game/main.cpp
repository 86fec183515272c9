#include <cstdio>
#include <memory>

#include "app/game/CommandLine.h"
#include "engine/AudioBackend.h"
#include "engine/DemoScene.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"
#include "engine/World.h"

// Until the game has its window, every run is headless: the fixed clock and the null backends.
int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "beamfield: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    engine::Random::InitState(options->seed);
    engine::World world;
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    engine::RegisterDemoScene();
    world.LoadSceneNow("Demo");
    world.RunFrames(options->frames);

    const engine::DemoCounts counts = engine::CurrentDemoCounts();
    std::printf("beamfield: scene %s, %d frames, %.3f s simulated, %d sparks made, %d alive, seed %llu\n",
                world.activeScene().c_str(), engine::Time::frameCount(), engine::Time::time(), counts.made,
                counts.alive, static_cast<unsigned long long>(options->seed));
    return 0;
}
