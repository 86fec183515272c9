#include "app/game/WindowMode.h"

#include <SDL.h>

#include <utility>

#include "app/game/ComputerSeats.h"
#include "app/game/GameStart.h"
#include "app/game/MapChoice.h"
#include "engine/World.h"
#include "engine/sdl/WindowedRun.h"
#include "match/ApplicationQuit.h"

namespace {

// The window's loop ends on SDL's quit event, as when the window is closed.
void CloseTheWindow() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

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
    ApplicationQuit::SetStopper(CloseTheWindow);
    const bool opened = engine::sdl::RunWindowed(world, options);
    // Closing the window is quitting too; a quit from the game has saved already.
    if (opened) ApplicationQuit::Quit();
    return opened;
}
