// Whole headless runs: the scripted base raid on the Arena played in-process as the headless
// command plays it (simulated time over wall time, and the slowest frame once the arena stands),
// and the start-up of the headless command itself, run as a program.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/GameStart.h"
#include "app/game/MapChoice.h"
#include "app/game/ScriptFile.h"
#include "engine/AudioBackend.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/GameMaster.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRaidFrames = 2800;  // from the count-in through the base's fall to the result

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// One match as `beamfield --headless --map Arena --frames 2800 --script base-raid.json` plays it.
// Returns the wall time of the whole match and of each frame.
struct MatchTimes {
    double wall = 0, cpu = 0, simulated = 0;
    std::vector<double> frames;
};

std::optional<MatchTimes> PlayRaid() {
    std::string error;
    const std::optional<MapChoice> choice = MapChoice::Named("Arena", error);
    std::optional<InputScript> script = ReadScriptFile(BEAMFIELD_EXAMPLES "/base-raid.json", error);
    if (!choice || !script) return std::nullopt;
    engine::Random::InitState(1);
    engine::World world;
    world.SetVisualsShown(false);  // as the headless command runs it
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    MatchTimes times;
    times.frames.reserve(kRaidFrames);
    const Clock::time_point start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    GameMaster* gm = GameStart::Begin();
    if (!gm) return std::nullopt;
    choice->Launch(*gm, false);
    for (int frame = 0; frame < kRaidFrames; ++frame) {
        const Clock::time_point before = Clock::now();
        script->RunDue(frame);
        world.RunFrame();
        times.frames.push_back(Seconds(Clock::now() - before));
    }
    times.wall = Seconds(Clock::now() - start);
    times.cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    times.simulated = engine::Time::unscaledTime();
    return times;
}

// The slowest frame after the first (which builds the arena) takes each frame at its fastest over
// the runs: every run plays the same frames, and on a loaded machine a run that was interrupted
// would otherwise count the interruption.
void BM_BaseRaidMatch(benchmark::State& state) {
    engine::Log::SetThreshold(engine::LogLevel::Error);
    double wall = 0, cpu = 0, simulated = 0;
    std::vector<double> fastest(kRaidFrames, std::numeric_limits<double>::infinity());
    for (auto _ : state) {
        const std::optional<MatchTimes> times = PlayRaid();
        if (!times) {
            state.SkipWithError("the Arena or the base-raid script could not be loaded");
            return;
        }
        wall += times->wall;
        cpu += times->cpu;
        simulated += times->simulated;
        for (int frame = 0; frame < kRaidFrames; ++frame) fastest[frame] = std::min(fastest[frame], times->frames[frame]);
    }
    const auto slowest = std::max_element(fastest.begin() + 1, fastest.end());
    state.counters["sim/wall"] = simulated / wall;
    state.counters["sim/cpu"] = simulated / cpu;  // without the time the loaded machine gave to others
    state.counters["slowest frame ms"] = *slowest * 1000;
    state.counters["slowest at frame"] = static_cast<double>(slowest - fastest.begin());
}
BENCHMARK(BM_BaseRaidMatch)->Unit(benchmark::kMillisecond);

// Runs the game executable with the arguments and waits for it; false when it fails.
bool RunGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(BEAMFIELD_EXECUTABLE)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The headless command from its start to its exit: one frame of the demo scene, or of the Arena
// match (which builds the arena).
void BM_HeadlessStartUp(benchmark::State& state, std::vector<std::string> arguments) {
    for (auto _ : state)
        if (!RunGame(arguments)) {
            state.SkipWithError("the game did not run");
            return;
        }
}
BENCHMARK_CAPTURE(BM_HeadlessStartUp, Demo, {"--headless", "--frames", "1"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessStartUp, Arena, {"--headless", "--map", "Arena", "--frames", "1"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
