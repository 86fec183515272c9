#pragma once
// The arena's match recorder. The arena set-up asks for a recording (custom matches of more than
// one player that are not replays); when the recorder starts it begins one with the lobby's
// description. Every capture point then adds its record while Recording is true, and the match
// coordination saves the round when a team has won it. At most one file is written per arena
// load; leaving the arena without a winner writes nothing.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/MatchRecording.h"

class GameRecorder : public engine::Component {
public:
    inline static engine::Handle<GameRecorder> Instance;
    // The capture points record only while this is true.
    inline static bool Recording = false;
    // A recording was asked for this arena.
    inline static bool DoRecord = false;

    std::shared_ptr<MatchRecording> matchrecording;

    static void StartRecording() { DoRecord = true; }
    // Appends to the running recording; nothing without a live recorder.
    static void RecordAction(std::shared_ptr<RecordedAction> akchun);
    // Saves the running recording; nothing without a live recorder.
    static void MatchOver();
    void SaveMatch();

protected:
    void Start() override;
    void OnDestroy() override;
};
