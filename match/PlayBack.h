#pragma once
// Replay playback in the arena. Every player of a replay is remote; after a lead-in of one second
// this component enacts, each frame, every record whose time has come on the replay clock (the
// scene time plus what jumps added), through the same remote entries that peers' messages use.
// The arena simulates the rest as in a live round.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "match/MatchRecording.h"

class SetRecordingPlaybackSpeed;

class PlayBack : public engine::Component {
public:
    inline static engine::Handle<PlayBack> Instance;
    // True while a jump enacts records: purchases and sales play no sound.
    inline static bool noSFX = false;
    // Index in the recording's Actions of the record being enacted.
    inline static int ActionNum = 0;

    static constexpr float LeadIn = 1.0f;

    engine::Handle<SetRecordingPlaybackSpeed> _SetRecordingPlaybackSpeed;
    std::shared_ptr<MatchRecording> record;
    float additionalTime = 0;
    int currentIndex = 0;

    // Starts playing the prepared recording.
    void Begin(std::shared_ptr<MatchRecording> recording);
    // Moves the replay clock forward to that time and enacts what became due; an earlier time is
    // ignored.
    void JumpToThisTime(float timetoGoTo);

    float ReplayClock() const;
    // Records enacted so far.
    int ActionsPlayed() const { return currentIndex; }
    bool Finished() const { return finished_; }

protected:
    void Awake() override { Instance = this; }

private:
    engine::Routine Play();
    void EnactDueActions();

    engine::RoutineRef routine_;
    bool finished_ = false;
};
