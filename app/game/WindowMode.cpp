#include "app/game/WindowMode.h"

#include "engine/SceneManager.h"
#include "engine/sdl/WindowedRun.h"

const char* WindowStartScene() {
    constexpr const char* kArena = "Room_Arena_Protolike";
    return engine::SceneManager::Has(kArena) ? kArena : "Demo";
}

bool RunInWindow(engine::World& world, int maxFrames) {
    engine::sdl::WindowOptions options;
    options.maxFrames = maxFrames;
    return engine::sdl::RunWindowed(world, options);
}
