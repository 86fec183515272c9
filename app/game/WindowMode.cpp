#include "app/game/WindowMode.h"

#include "core/PersistentObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/sdl/WindowedRun.h"
#include "maps/DefaultMapType.h"
#include "match/GameMaster.h"
#include "match/MatchFlow.h"

bool StartWindowedGame(engine::World& world) {
    MatchFlow::Register();
    // As the first scene's spawner would: the persistent object with the registry and the launcher.
    engine::Instantiate(PersistentTemplate::Name);
    GameMaster* gm = GameMaster::Current();
    if (!gm) {
        world.LoadSceneNow("Demo");
        return false;
    }
    gm->StartLocalMatch(DefaultMapType::Arena, 1);
    return true;
}

bool RunInWindow(engine::World& world, int maxFrames) {
    engine::sdl::WindowOptions options;
    options.maxFrames = maxFrames;
    return engine::sdl::RunWindowed(world, options);
}
