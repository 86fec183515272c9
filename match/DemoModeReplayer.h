#pragma once
// The attract loop: plays the saved replays one after another as demo matches, each next one
// PlayNextReplayTime seconds (scaled, so the round end's slow motion lengthens the wait) after the
// last one's round was decided, from the first again after the last. The replays are read once per
// entry into the loop. Lives on the persistent object, so it outlasts the arena's reloads.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/MatchRecording.h"

class DemoModeReplayer : public engine::Component {
public:
    inline static engine::Handle<DemoModeReplayer> Instance;
    inline static std::vector<std::shared_ptr<MatchRecording>> Recordings;
    inline static int WhichRecordingToPlay = 0;
    static constexpr float PlayNextReplayTime = 7.5f;

    // Reads the replays and plays the first; with none nothing happens.
    static void EnterDemoReplayMode();
    void PlayNextReplay();
    // A demo replay's round was decided: on to the next replay.
    static void OneReplayDone();
    void InvokePlayNext();

protected:
    void Awake() override;
};
