/*
 * Picks the mode a command line asks for, runs it and returns the exit status. After parsing,
 * clean-up and the map list check, GameMain walks a fixed chain of tests and the first that holds
 * ends the call, so the order settles which option wins when several are given. The round robin,
 * tournament, lobby and online runs come first and use no Drawing; after them, a run that must
 * draw but has no Drawing is handed to another program, and the later modes rely on that.
 */
#include "app/game/GameMain.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/game/EditorRun.h"
#include "app/game/GameStart.h"
#include "app/game/HeadlessMatch.h"
#include "app/game/HeadlessMenu.h"
#include "app/game/HeadlessStart.h"
#include "app/game/HeadlessLobby.h"
#include "app/game/HeadlessOnline.h"
#include "app/game/HeadlessReport.h"
#include "app/game/HeadlessTutorial.h"
#include "app/game/IntroRecording.h"
#include "app/game/MapChoice.h"
#include "app/game/MatchSummary.h"
#include "app/game/ReplayRun.h"
#include "app/game/ResourceListsCheck.h"
#include "app/game/RoundRobin.h"
#include "app/game/ScriptFile.h"
#include "app/game/TournamentRun.h"
#include "engine/DemoScene.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/GameMaster.h"
#include "online/OnlineBackend.h"

namespace {

int Failed(const std::string& error) {
    std::fprintf(stderr, "beamfield: %s\n", error.c_str());
    return 1;
}

// The local match the options ask for; computer players without a map play on "Arena".
MatchSetup MatchSetupOf(const CommandLine& options) {
    MatchSetup setup;
    // An empty name is not copied, so that the map MatchSetup starts with stays in force.
    if (!options.map.empty()) setup.map = options.map;
    setup.mirror = options.mirror;
    setup.seed = options.seed;
    setup.script = options.script;
    setup.computers = options.computers;
    return setup;
}

// The demo scene, headless, with or without its picture.
int RunDemo(const CommandLine& options, const Drawing* drawing) {
    HeadlessGame game(options.seed, !options.screenshot.empty());
    engine::World& world = game.World();
    std::string error;
    if (!game.ReadScript(options.script, error)) return Failed(error);
    engine::RegisterDemoScene();
    world.LoadSceneNow("Demo");
    // drawing may be null here, but only without a screenshot: GameMain hands a picture run that
    // has no Drawing to the other program before it gets this far.
    const bool shown = options.screenshot.empty()
                           ? game.Play(options.frames, error)
                           : game.PlayIntoPicture(drawing->takePicture, options.frames, options.screenshot, error);
    if (!shown) return Failed(error);
    const engine::DemoCounts counts = engine::CurrentDemoCounts();
    std::printf("beamfield: scene %s, %d frames, %.3f s simulated, %d sparks made, %d alive, seed %llu\n",
                world.activeScene().c_str(), engine::Time::frameCount(), engine::Time::time(), counts.made,
                counts.alive, static_cast<unsigned long long>(options.seed));
    return 0;
}

// Hands a run that draws to the drawing program next to this one, with the same arguments.
int HandToDrawingProgram(char** argv) {
    // The link /proc/self/exe leads to the running binary even when it was started through PATH,
    // where argv[0] may hold no folder; argv[0] is the fallback if the link cannot be read.
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    const std::string program = (failed ? std::filesystem::path(argv[0]) : self).parent_path() / kDrawingProgram;
    // A successful execv replaces the process without flushing stdio, so buffered output would be
    // lost. It returns only on failure, which makes the statement after it the error path.
    std::fflush(nullptr);
    execv(program.c_str(), argv);
    return Failed("the window and pictures are drawn by " + program + ", which cannot be run: " +
                  std::strerror(errno));
}

}  // namespace

// Headless runs (and screenshots) use the fixed clock and the null backends; otherwise the game
// opens its window.
int GameMain(int argc, char** argv, const Drawing* drawing) {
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
    // What a save killed half way left behind; a game running beside this one keeps its own.
    engine::Files::RemoveStaleTemporaries(engine::Files::ConfigPath(), {engine::PlayerPrefs::kFileName});
    engine::Files::RemoveStaleTemporaries(engine::Files::PersistentDataPath());
    // A game folder whose map lists are broken fails every run, rather than playing on without them.
    if (!CheckResourceLists(error)) return Failed(error);
    if (options->roundRobin) {
        RoundRobinRun run;
        // The general default of 120 frames is not passed on; without --frames the limit set in
        // RoundRobinRun applies.
        if (options->framesGiven) run.frameLimit = options->frames;
        run.seed = options->seed;
        run.jobs = options->jobs;
        run.each = options->eachMatch;
        run.generated = options->generatedMaps;
        const std::optional<RoundRobinTable> table = RunRoundRobin(run, error);
        if (!table) return Failed(error);
        // The table is printed for an interrupted run too, and the notice goes to stderr so that
        // redirected output holds the table alone. The status 130 is the shell's customary one for
        // a program stopped by Ctrl-C (128 + 2, SIGINT).
        std::printf("%s", table->markdown.c_str());
        if (!table->interrupted) return 0;
        std::fprintf(stderr, "beamfield: stopped after %d of %d matches; the table holds those\n", table->played,
                     table->total);
        return 130;
    }
    if (!options->tournament.empty()) {
        // Unless --frames was given, 600 frames replace the general default of 120, here and in
        // the lobby and online runs.
        const TournamentRun run{options->tournament, options->server, options->framesGiven ? options->frames : 600,
                                options->report, options->seed};
        return RunHeadlessTournament(run, error) ? 0 : Failed(error);
    }
    // Has to come before the online test: a lobby run keeps its role in options->online as well,
    // and would otherwise start as an online match.
    if (options->lobby) {
        LobbyRun run{options->online, options->server, options->framesGiven ? options->frames : 600,
                     options->script, options->pace};
        run.seed = options->seed;
        run.members = options->lobbyMembers;
        return RunHeadlessLobby(run, error) ? 0 : Failed(error);
    }
    if (!options->online.empty()) {
        OnlineRun run{options->online, options->server, options->framesGiven ? options->frames : 600,
                      options->script, options->pace};
        run.seed = options->seed;
        return RunHeadlessOnline(run, error) ? 0 : Failed(error);
    }
    const bool headless = options->headless || !options->screenshot.empty();
    // A screenshot makes a run headless but still needs a Drawing, so it is handed over just as a
    // window is. From here on, a null drawing means a headless run without a picture.
    if (!drawing && (!headless || !options->screenshot.empty())) return HandToDrawingProgram(argv);
    if (options->editor && headless) {
        const EditorRun run{options->map, options->frames, options->seed, options->script, options->screenshot,
                            options->report};
        return RunHeadlessEditor(run, error, drawing ? drawing->takePicture : nullptr) ? 0 : Failed(error);
    }
    // The window always plays online when it can; headless runs only when asked to.
    if (!options->headless || !options->server.empty())
        GameStart::BackendClientFactory =
            OnlineBackend::Factory(options->server.empty() ? std::nullopt : std::optional(options->server));
    // Without headless, a replay is not played here but left to the window.
    if (!options->replay.empty() && headless) {
        const ReplayRequest request{options->replay, options->frames, options->framesGiven, options->speed,
                                    options->seed};
        return RunHeadlessReplay(request, error) ? 0 : Failed(error);
    }
    if (options->report) {
        const ReportRequest request{MatchSetupOf(*options), options->framesGiven ? options->frames : 1};
        return RunHeadlessReport(request, error) ? 0 : Failed(error);
    }
    const PictureTaker takePicture = drawing ? drawing->takePicture : nullptr;
    if (!options->record.empty()) {
        // RecordRequest{}.frames reads the struct's own default, so that the number is kept in one
        // place.
        const RecordRequest request{MatchSetupOf(*options), options->record,
                                    options->framesGiven ? options->frames : RecordRequest{}.frames};
        return RunRecording(request, error) ? 0 : Failed(error);
    }
    if (!options->tutorial.empty()) {
        const TutorialRun run{options->tutorial, options->frames, options->seed, options->script,
                              options->screenshot};
        return RunHeadlessTutorial(run, error, takePicture) ? 0 : Failed(error);
    }
    // drawing cannot be null here, since a windowed run without one was handed over above.
    if (!headless) return drawing->runWindow(*options);
    if (!options->menu.empty()) {
        const MenuRun run{options->menu, options->frames, options->script, options->screenshot, options->seed};
        return RunHeadlessMenu(run, error, takePicture) ? 0 : Failed(error);
    }
    // Only headless runs get this far; with neither a menu nor a map named, the demo scene is what
    // remains.
    if (options->map.empty()) return RunDemo(*options, drawing);
    const MatchRun run{MatchSetupOf(*options), options->frames, options->screenshot};
    return RunHeadlessMatch(run, error, takePicture) ? 0 : Failed(error);
}
