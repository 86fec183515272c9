#pragma once
// Match recording. The arena set-up starts it for custom matches of more than one player; the
// records themselves come with the recording task.

#include "engine/Component.h"

class GameRecorder : public engine::Component {
public:
    // A recording runs.
    inline static bool Recording = false;

    void StartRecording() { Recording = true; }
    // Ends the running recording.
    static void MatchOver() { Recording = false; }
};
