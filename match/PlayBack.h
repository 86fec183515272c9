#pragma once
// Replay playback in the arena. The arena set-up hands it the match's recording; playing the
// records back comes with the playback task.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/MatchRecording.h"

class PlayBack : public engine::Component {
public:
    inline static engine::Handle<PlayBack> Instance;

    std::shared_ptr<MatchRecording> Playing;

    void Begin(std::shared_ptr<MatchRecording> recording) { Playing = std::move(recording); }

protected:
    void Awake() override { Instance = this; }
};
