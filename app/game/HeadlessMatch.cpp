#include "app/game/HeadlessMatch.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/game/GameStart.h"
#include "app/game/MapChoice.h"
#include "app/game/MatchSummary.h"
#include "app/game/ScriptFile.h"
#include "engine/AudioBackend.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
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
    engine::Random::InitState(run.seed);
    engine::World world;
    world.SetVisualsShown(!run.screenshot.empty());  // only a picture needs trails and particles
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    GameMaster* gm = GameStart::Begin();
    if (!gm) {
        error = "the persistent object has no match launcher";
        return false;
    }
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
