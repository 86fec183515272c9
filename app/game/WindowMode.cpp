/*
 * Sets up a game from the command line and runs it in a window until that closes. RunWindow picks
 * what to start (the editor, a replay, a named menu, or a map or the menus through
 * StartWindowedGame) and hands the world to RunInWindow. Set-up errors return 1 before a window
 * opens; later checks can still turn a finished run into a failure. ApplicationQuit links a quit
 * from inside the game to the window's event loop.
 */
#include "app/game/WindowMode.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/game/CommandLine.h"
#include "app/game/ComputerSeats.h"
#include "app/game/EditorRun.h"
#include "app/game/GameStart.h"
#include "app/game/HeadlessMatch.h"
#include "app/game/MapChoice.h"
#include "app/game/MatchSummary.h"
#include "app/game/NameChoice.h"
#include "app/game/ReplayRun.h"
#include "app/game/SaveFailureNotice.h"
#include "app/game/ScriptFile.h"
#include "engine/AudioBackend.h"
#include "engine/DemoScene.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/World.h"
#include "engine/sdl/WindowedRun.h"
#include "frontend/menus/MenuTree.h"
#include "match/ApplicationQuit.h"
#include "match/GameMaster.h"

namespace {

// The window's loop ends on SDL's quit event, as when the window is closed.
void CloseTheWindow() {
    // Without SDL's event system there is no window loop to end.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

// A null map opens the menus and counts as success. When no game master comes back, the "Demo"
// scene is loaded and the result is false; RunWindow ignores that result and still opens its
// window on the demo.
bool StartWindowedGame(engine::World& world, const MapChoice* map, bool mirror, const ComputerSeats& computers) {
    if (!map) {
        GameStart::BeginInMenus();
        return true;
    }
    GameMaster* gm = GameStart::Begin();
    if (!gm) {
        world.LoadSceneNow("Demo");
        return false;
    }
    map->Launch(*gm, mirror);
    computers.Seat(*gm);
    return true;
}

bool RunInWindow(engine::World& world, int maxFrames, std::function<void(int framesRun)> beforeFrame) {
    engine::sdl::WindowOptions options;
    options.maxFrames = maxFrames;
    options.beforeFrame = std::move(beforeFrame);
    // Set before the loop starts, so a quit during the run can end it.
    ApplicationQuit::SetStopper(CloseTheWindow);
    const bool opened = engine::sdl::RunWindowed(world, options);
    // Closing the window is quitting too; a quit from the game has saved already.
    if (opened) ApplicationQuit::Quit();
    return opened;
}

int RunWindow(const CommandLine& options) {
    const auto Failed = [](const std::string& error) {
        std::fprintf(stderr, "beamfield: %s\n", error.c_str());
        return 1;
    };
    std::string error;
    // Computer players without a map play on "Arena"; otherwise no map opens the menus.
    std::optional<MapChoice> map;
    // With the editor and no computer players the name is not looked up here but goes to
    // OpenEditor as given. Computer players with an empty map name get "Arena".
    if ((!options.map.empty() && !options.editor) || options.computers.Any()) {
        map = MapChoice::Named(options.map.empty() ? "Arena" : options.map, error);
        if (!map) return Failed(error);
    }
    // Seeded before the world and the game are set up, so random draws made there follow the seed
    // too.
    engine::Random::InitState(options.seed);
    engine::World world;
    // The set-up below runs before there is a window, so the world starts with backends that draw
    // and play nothing.
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    std::optional<InputScript> script = ReadScriptFile(options.script, error);
    // A bad script ends the run here, before any game is started.
    if (!script) return Failed(error);
    engine::RegisterDemoScene();
    if (options.editor) {
        GameStart::Begin();
        if (!OpenEditor(options.map, error)) return Failed(error);
    } else if (!options.replay.empty()) {
        if (!StartReplay(options.replay, error)) return Failed(error);
    } else if (const std::optional<Menus> menu = MenuTree::Named(options.menu); !options.menu.empty()) {
        // The branch is chosen by the option being given, not by the name being found, so an
        // unknown name ends with the list of known ones instead of falling through to a normal
        // start.
        if (!menu) return Failed(UnknownName("menu", options.menu, MenuTree::Names()));
        GameStart::BeginInMenus(*menu);
        GameStart::OpenMenu(*menu);
    } else {
        StartWindowedGame(world, map ? &*map : nullptr, options.mirror, options.computers);
    }
    // Holds script by reference, which works because RunInWindow returns before script goes out of
    // scope.
    const auto beforeFrame = [&script](int framesRun) {
        SaveFailureNotice::ShowPending();
        script->RunDue(framesRun);
    };
    SaveFailureNotice::Listen();
    // Without a given frame count 0 is passed, not the default in options.frames.
    const bool opened = RunInWindow(world, options.framesGiven ? options.frames : 0, beforeFrame);
    SaveFailureNotice::Stop();
    if (!opened) return Failed("no window could be opened (try --headless)");
    if (ArenaSetUpFailedDuringRun(error)) return Failed(error);
    // Asked only after RunInWindow, which calls Quit once the window has closed.
    if (!ApplicationQuit::PreferencesSaved())
        return Failed("the settings could not be saved to " + engine::PlayerPrefs::FilePath());
    std::printf("%s\n", MatchSummary(options.seed).c_str());
    return 0;
}
