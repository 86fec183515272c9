#include "app/game/ReplayRun.h"

#include <algorithm>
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
#include "match/MatchRecording.h"
#include "match/PlayBack.h"
#include "match/ViewReplays.h"

namespace {

constexpr int kFramesPerSecond = 60;  // the headless fixed clock
constexpr int kLongestReplayFrames = 60 * 60 * kFramesPerSecond;

engine::Json ReplayProgress(const std::string& file) {
    const PlayBack* playback = PlayBack::Instance.get();
    const MatchRecording* record = playback ? playback->record.get() : nullptr;
    engine::Json progress = engine::Json::object();
    progress["file"] = file;
    progress["actions"] = record ? record->Actions.size() : 0;
    progress["played"] = playback ? playback->ActionsPlayed() : 0;
    return progress;
}

float LastRecordTime(const MatchRecording& recording) {
    float last = 0;
    for (const auto& action : recording.Actions)
        if (action) last = std::max(last, action->WhenIdidit);
    return last;
}

// Every record enacted, or the arena already gone.
bool ReplayDone() {
    const PlayBack* playback = PlayBack::Instance.get();
    return !playback || playback->Finished();
}

}  // namespace

std::shared_ptr<const MatchRecording> StartReplay(const std::string& file, std::string& error) {
    std::shared_ptr<MatchRecording> recording = ViewReplays::DeserializeJson(file);
    if (!recording) {
        error = "the replay " + file + " could not be read";
        return nullptr;
    }
    GameMaster* gm = GameStart::Begin();
    if (!gm) {
        error = "the persistent object has no match launcher";
        return nullptr;
    }
    gm->CustomMatchReplayLaunched(recording, false, false);
    return recording;
}

bool RunHeadlessReplay(const ReplayRequest& request, std::string& error) {
    HeadlessGame game(request.seed);
    engine::World& world = game.World();
    const std::shared_ptr<const MatchRecording> recording = StartReplay(request.file, error);
    if (!recording) return false;
    // Records that come due only after the longest run would be played for an hour for nothing.
    const float lastRecord = LastRecordTime(*recording);
    if (!request.framesGiven && lastRecord > float(kLongestReplayFrames / kFramesPerSecond) * request.speed) {
        error = "the replay " + request.file + " has records at " + std::to_string(static_cast<long long>(lastRecord)) +
                " s, past the hour of play a replay is played for";
        return false;
    }
    const int frames = request.framesGiven ? request.frames : kLongestReplayFrames;
    // The replay ends when its round is decided and every record is enacted; the arena is torn
    // down soon after, so the report is taken then, however many frames were asked for.
    bool ended = false;
    for (int frame = 0; frame < frames && !ended; ++frame) {
        // The round end's slow motion takes over from the asked speed.
        if (!Online().RoundIsOver()) engine::Time::timeScale = request.speed;
        world.RunFrame();
        ended = Online().RoundIsOver() && ReplayDone();
    }
    if (!ArenaRefs::Instance) {
        error = "the replay's arena was not built";
        return false;
    }
    if (!request.framesGiven && !ended) {
        const engine::Json progress = ReplayProgress(request.file);
        error = "the replay " + request.file + " was not over after an hour of play (" + progress["played"].dump() +
                " of " + progress["actions"].dump() + " records enacted)";
        return false;
    }
    engine::Json report = PlayedArenaReport();
    report["replay"] = ReplayProgress(request.file);
    std::printf("%s\n", engine::DumpJson(report).c_str());
    return true;
}
