#include "app/game/HeadlessReport.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "ai/AIReport.h"
#include "ai/AIService.h"
#include "app/game/HeadlessMatch.h"
#include "app/game/MapChoice.h"
#include "app/game/ScriptFile.h"
#include "core/PersistentObject.h"
#include "engine/AudioBackend.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "input/InputManagerService.h"
#include "match/ArenaReport.h"
#include "match/GameMaster.h"
#include "match/MatchFlow.h"
#include "match/PlayReport.h"

bool RunHeadlessReport(const ReportRequest& request, std::string& error) {
    if (request.frames < 1) {
        error = "the report needs at least one frame: the arena is built at the end of the first";
        return false;
    }
    const std::optional<MapChoice> choice = MapChoice::Named(request.map, error);
    if (!choice) return false;
    std::optional<InputScript> script = ReadScriptFile(request.script, error);
    if (!script) return false;
    engine::Random::InitState(request.seed);
    engine::World world;
    world.SetVisualsShown(false);
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    MatchFlow::Register();
    if (!Service<AIServices>::Installed()) AIService::Install();
    // Computer players act through their control schemes, which the input manager makes.
    if (request.computers.Any() && !Service<InputServices>::Installed()) InputManagerService::Install();
    // As the first scene's spawner would: the persistent object with the registry and the launcher.
    engine::Instantiate(PersistentTemplate::Name);
    GameMaster* gm = GameMaster::Current();
    if (!gm) {
        error = "the persistent object has no match launcher";
        return false;
    }
    choice->Launch(*gm, request.mirror);
    request.computers.Seat(*gm);
    for (int frame = 0; frame < request.frames && !gm->ArenaSetUpFailed; ++frame) {
        script->RunDue(frame);
        world.RunFrame();
    }
    if (ArenaSetUpFailedDuringRun(error)) return false;
    engine::Json report = ArenaReport::Build();
    PlayReport::AddTo(report);
    AIReport::AddTo(report);
    std::printf("%s\n", engine::DumpJson(report).c_str());
    return true;
}
