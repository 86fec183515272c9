/*
 * Holds the steps headless runs share: a seeded world with null render and audio backends, the
 * match launch, and frames stepped with script input. BeginMatch or ReadScript comes first, then
 * Play or PlayIntoPicture; both advance framesPlayed_, the frame number the script follows.
 */
#include "app/game/HeadlessStart.h"

#include <memory>

#include "app/game/GameStart.h"
#include "app/game/MapChoice.h"
#include "app/game/ScriptFile.h"
#include "engine/AudioBackend.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "match/GameMaster.h"

// Without a launcher this counts as no failure, and error is written only when it returns true.
bool ArenaSetUpFailedDuringRun(std::string& error) {
    const GameMaster* gm = GameMaster::Current();
    if (!gm || !gm->ArenaSetUpFailed) return false;
    error = kArenaSetUpFailed;
    return true;
}

HeadlessGame::HeadlessGame(std::uint64_t seed, bool drawn) {
    engine::Random::InitState(seed);
    world_.SetVisualsShown(drawn);
    world_.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world_.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
}

GameMaster* HeadlessGame::Begin(std::string& error) {
    GameMaster* gm = GameStart::Begin();
    if (!gm) error = "the persistent object has no match launcher";
    return gm;
}

bool HeadlessGame::BeginMatch(const MatchSetup& setup, std::string& error) {
    const std::optional<MapChoice> choice = MapChoice::Named(setup.map, error);
    if (!choice) return false;
    // Map and script are checked before Begin, so a bad name or path ends the run before the game
    // starts.
    if (!ReadScript(setup.script, error)) return false;
    GameMaster* gm = Begin(error);
    if (!gm) return false;
    choice->Launch(*gm, setup.mirror);
    setup.computers.Seat(*gm);
    return true;
}

bool HeadlessGame::ReadScript(const std::string& path, std::string& error) {
    script_ = ReadScriptFile(path, error);
    return script_.has_value();
}

void HeadlessGame::BeforeFrame(int framesRun) {
    if (script_) script_->RunDue(framesRun);
}

// The until test comes after each frame, so at least one runs when frames is positive. The closing
// check catches a set-up that failed in the last frame.
bool HeadlessGame::Play(int frames, std::string& error, const std::function<bool()>& until) {
    for (int frame = 0; frame < frames && !ArenaSetUpFailedDuringRun(error); ++frame) {
        BeforeFrame(framesPlayed_);
        world_.RunFrame();
        ++framesPlayed_;
        if (until && until()) break;
    }
    return !ArenaSetUpFailedDuringRun(error);
}

bool HeadlessGame::PlayIntoPicture(PictureTaker takePicture, int frames, const std::string& path,
                                   std::string& error) {
    // Shifts the picture run's frame count by the frames already played: after 30 frames, its
    // frame 5 runs script frame 35.
    const auto beforeFrame = [this](int framesRun) { BeforeFrame(framesPlayed_ + framesRun); };
    if (!TakePicture(takePicture, world_, frames, path, beforeFrame, error)) return false;
    framesPlayed_ += frames;
    return !ArenaSetUpFailedDuringRun(error);
}
