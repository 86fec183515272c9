#include "app/game/HeadlessMatch.h"

#include <cstdio>
#include <optional>

#include "app/game/HeadlessStart.h"
#include "app/game/MapChoice.h"
#include "app/game/MatchSummary.h"
#include "app/game/ScriptFile.h"
#include "engine/Files.h"
#include "engine/World.h"
#include "match/GameMaster.h"

bool ArenaSetUpFailedDuringRun(std::string& error) {
    const GameMaster* gm = GameMaster::Current();
    if (!gm || !gm->ArenaSetUpFailed) return false;
    error = kArenaSetUpFailed;
    return true;
}

bool RunHeadlessMatch(const MatchRun& run, std::string& error, PictureTaker takePicture) {
    const std::optional<MapChoice> choice = MapChoice::Named(run.map, error);
    if (!choice) return false;
    std::optional<InputScript> script = ReadScriptFile(run.script, error);
    if (!script) return false;
    engine::World world;
    world.SetVisualsShown(!run.screenshot.empty());  // only a picture needs trails and particles
    GameMaster* gm = BeginHeadless(world, run.seed, error);
    if (!gm) return false;
    choice->Launch(*gm, run.mirror);
    run.computers.Seat(*gm);
    const auto beforeFrame = [&script](int framesRun) { script->RunDue(framesRun); };
    if (!run.screenshot.empty()) {
        if (!TakePicture(takePicture, world, run.frames, run.screenshot, beforeFrame, error)) return false;
    } else {
        for (int frame = 0; frame < run.frames && !gm->ArenaSetUpFailed; ++frame) {
            beforeFrame(frame);
            world.RunFrame();
        }
    }
    if (ArenaSetUpFailedDuringRun(error)) {
        // A picture of a half-built arena is no picture of the match.
        if (!run.screenshot.empty()) engine::Files::DeleteFile(run.screenshot);
        return false;
    }
    std::printf("%s\n", MatchSummary(run.seed).c_str());
    return true;
}
