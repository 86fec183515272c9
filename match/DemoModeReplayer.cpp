#include "match/DemoModeReplayer.h"

#include "match/GameMaster.h"
#include "match/ViewReplays.h"

void DemoModeReplayer::Awake() {
    Instance = this;
    RegisterMethod("PlayNextReplay", &DemoModeReplayer::PlayNextReplay);
}

void DemoModeReplayer::EnterDemoReplayMode() {
    WhichRecordingToPlay = 0;
    Recordings = ViewReplays::GetSavedMatchRecordings();
    if (Recordings.empty()) return;
    if (DemoModeReplayer* replayer = Instance.get()) replayer->PlayNextReplay();
}

void DemoModeReplayer::PlayNextReplay() {
    if (WhichRecordingToPlay < 0 || WhichRecordingToPlay >= int(Recordings.size())) return;
    // The list holds only what the viewer shows; the replay is read whole when its turn comes, and
    // one that cannot be read any more gives its turn to the next.
    std::shared_ptr<MatchRecording> whole = ViewReplays::DeserializeJson(Recordings[WhichRecordingToPlay]->FilePath);
    if (!whole) return OneReplayDone();
    if (GameMaster* gm = GameMaster::Current()) gm->CustomMatchReplayLaunched(whole, true, false);
}

void DemoModeReplayer::OneReplayDone() {
    if (Recordings.empty()) return;
    WhichRecordingToPlay = (WhichRecordingToPlay + 1) % int(Recordings.size());
    if (DemoModeReplayer* replayer = Instance.get()) replayer->InvokePlayNext();
}

void DemoModeReplayer::InvokePlayNext() { Invoke("PlayNextReplay", PlayNextReplayTime); }
