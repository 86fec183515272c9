#include <cstdio>
#include <memory>
#include <optional>

#include "app/game/CommandLine.h"
#include "app/game/GameStart.h"
#include "app/game/HeadlessMatch.h"
#include "app/game/HeadlessMenu.h"
#include "app/game/HeadlessOnline.h"
#include "app/game/HeadlessReport.h"
#include "app/game/HeadlessTutorial.h"
#include "app/game/MapChoice.h"
#include "app/game/MatchSummary.h"
#include "app/game/Screenshot.h"
#include "app/game/ScriptFile.h"
#include "app/game/WindowMode.h"
#include "engine/AudioBackend.h"
#include "engine/DemoScene.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "online/OnlineBackend.h"
#include "match/GameMaster.h"

namespace {

int Failed(const std::string& error) {
    std::fprintf(stderr, "beamfield: %s\n", error.c_str());
    return 1;
}

// The demo scene, headless, with or without its picture.
int RunDemo(const CommandLine& options) {
    engine::Random::InitState(options.seed);
    engine::World world;
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    engine::RegisterDemoScene();
    world.LoadSceneNow("Demo");
    if (!options.screenshot.empty()) {
        if (!RunForScreenshot(world, options.frames, options.screenshot)) return 1;
    } else {
        world.RunFrames(options.frames);
    }
    const engine::DemoCounts counts = engine::CurrentDemoCounts();
    std::printf("beamfield: scene %s, %d frames, %.3f s simulated, %d sparks made, %d alive, seed %llu\n",
                world.activeScene().c_str(), engine::Time::frameCount(), engine::Time::time(), counts.made,
                counts.alive, static_cast<unsigned long long>(options.seed));
    return 0;
}

// The game in the window, on the menus or on a local match, until it is closed or the game quits.
int RunWindow(const CommandLine& options) {
    std::string error;
    // Computer players without a map play on "Arena"; otherwise no map opens the menus.
    std::optional<MapChoice> map;
    if (!options.map.empty() || options.computers.Any()) {
        map = MapChoice::Named(options.map.empty() ? "Arena" : options.map, error);
        if (!map) return Failed(error);
    }
    engine::Random::InitState(options.seed);
    engine::World world;
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    std::optional<InputScript> script = ReadScriptFile(options.script, error);
    if (!script) return Failed(error);
    engine::RegisterDemoScene();
    StartWindowedGame(world, map ? &*map : nullptr, options.mirror, options.computers);
    const auto beforeFrame = [&script](int framesRun) { script->RunDue(framesRun); };
    if (!RunInWindow(world, options.framesGiven ? options.frames : 0, beforeFrame))
        return Failed("no window could be opened (try --headless)");
    if (const GameMaster* gm = GameMaster::Current(); gm && gm->ArenaSetUpFailed)
        return Failed(kArenaSetUpFailed);
    std::printf("%s\n", MatchSummary(options.seed).c_str());
    return 0;
}

}  // namespace

// Headless runs (and screenshots) use the fixed clock and the null backends; otherwise the game
// opens its window.
int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "beamfield: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", kUsage);
        return 0;
    }
    if (!options->online.empty()) {
        const OnlineRun run{options->online, options->server, options->framesGiven ? options->frames : 600,
                            options->script, options->pace};
        return RunHeadlessOnline(run, error) ? 0 : Failed(error);
    }
    // The window always plays online when it can; headless runs only when asked to.
    if (!options->headless || !options->server.empty())
        GameStart::BackendClientFactory =
            OnlineBackend::Factory(options->server.empty() ? std::nullopt : std::optional(options->server));
    if (options->report) {
        const ReportRequest request{options->map, options->mirror, options->framesGiven ? options->frames : 1,
                                    options->seed, options->script, options->computers};
        return RunHeadlessReport(request, error) ? 0 : Failed(error);
    }
    if (!options->tutorial.empty()) {
        const TutorialRun run{options->tutorial, options->frames, options->seed, options->screenshot};
        return RunHeadlessTutorial(run, error) ? 0 : Failed(error);
    }
    const bool headless = options->headless || !options->screenshot.empty();
    if (!headless) return RunWindow(*options);
    if (!options->menu.empty()) {
        const MenuRun run{options->menu, options->frames, options->screenshot};
        return RunHeadlessMenu(run, error) ? 0 : Failed(error);
    }
    if (options->map.empty()) return RunDemo(*options);
    const MatchRun run{options->map,    options->mirror,     options->frames,   options->seed,
                       options->script, options->screenshot, options->computers};
    return RunHeadlessMatch(run, error) ? 0 : Failed(error);
}
