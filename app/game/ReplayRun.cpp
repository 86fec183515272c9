#include "app/game/ReplayRun.h"

#include <cstdio>
#include <memory>

#include "app/game/GameStart.h"
#include "app/game/HeadlessReport.h"
#include "app/game/HeadlessStart.h"
#include "core/services/OnlineServices.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/ArenaRefs.h"
#include "match/GameMaster.h"
#include "match/PlayBack.h"
#include "match/ViewReplays.h"

namespace {

constexpr int kLongestReplayFrames = 60 * 60 * 60;

engine::Json ReplayProgress(const std::string& file) {
    const PlayBack* playback = PlayBack::Instance.get();
    const MatchRecording* record = playback ? playback->record.get() : nullptr;
    engine::Json progress = engine::Json::object();
    progress["file"] = file;
    progress["actions"] = record ? record->Actions.size() : 0;
    progress["played"] = playback ? playback->ActionsPlayed() : 0;
    return progress;
}

// Every record enacted, or the arena already gone.
bool ReplayDone() {
    const PlayBack* playback = PlayBack::Instance.get();
    return !playback || playback->Finished();
}

}  // namespace

bool StartReplay(const std::string& file, std::string& error) {
    std::shared_ptr<MatchRecording> recording = ViewReplays::DeserializeJson(file);
    if (!recording) {
        error = "the replay " + file + " could not be read";
        return false;
    }
    GameMaster* gm = GameStart::Begin();
    if (!gm) {
        error = "the persistent object has no match launcher";
        return false;
    }
    gm->CustomMatchReplayLaunched(std::move(recording), false, false);
    return true;
}

bool RunHeadlessReplay(const ReplayRequest& request, std::string& error) {
    HeadlessGame game(request.seed);
    engine::World& world = game.World();
    if (!StartReplay(request.file, error)) return false;
    const int frames = request.framesGiven ? request.frames : kLongestReplayFrames;
    for (int frame = 0; frame < frames; ++frame) {
        // The round end's slow motion takes over from the asked speed.
        if (!Online().RoundIsOver()) engine::Time::timeScale = request.speed;
        world.RunFrame();
        if (!request.framesGiven && Online().RoundIsOver() && ReplayDone()) break;
    }
    if (!ArenaRefs::Instance) {
        error = "the replay's arena was not built";
        return false;
    }
    engine::Json report = PlayedArenaReport();
    report["replay"] = ReplayProgress(request.file);
    std::printf("%s\n", engine::DumpJson(report).c_str());
    return true;
}
