#include "match/GameRecorder.h"

#include "core/services/OnlineServices.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "match/MatchData.h"
#include "match/ReplayFilePaths.h"

void GameRecorder::Start() {
    Instance = this;
    Recording = DoRecord;
    if (!Recording) return;
    const MatchData* lobby = Online().PendingMatchData();
    matchrecording = std::make_shared<MatchRecording>(Online().WhatsMyPeerID(), lobby ? *lobby : MatchData{});
}

void GameRecorder::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    Recording = false;
    DoRecord = false;
}

void GameRecorder::RecordAction(std::shared_ptr<RecordedAction> akchun) {
    GameRecorder* recorder = Instance.get();
    if (recorder && recorder->matchrecording && akchun)
        recorder->matchrecording->Actions.push_back(std::move(akchun));
}

void GameRecorder::MatchOver() {
    if (GameRecorder* recorder = Instance.get()) recorder->SaveMatch();
}

void GameRecorder::SaveMatch() {
    if (!Recording || !matchrecording || matchrecording->Actions.empty()) return;
    // The file shows the lobby's description as it stands now, before this round's point.
    if (const MatchData* lobby = Online().PendingMatchData()) matchrecording->MatchData = *lobby;
    matchrecording->Serialize();
    // Named by the second it is saved in; a second round saved in the same second gets a name of its own.
    engine::Files::WriteNewFile(ReplayFilePaths::GetFilePath(), ReplayFilePaths::GetFileName(),
                                engine::ToJsonText(*matchrecording) + "\n");
    Recording = false;
    DoRecord = false;
}
