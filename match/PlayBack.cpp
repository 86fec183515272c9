/*
 * Enacts a recording's actions in list order as the replay clock passes their times. Begin rewinds
 * the index and starts the Play routine, which calls EnactDueActions each frame; a jump calls the
 * same method, and the shared currentIndex keeps either from repeating what the other enacted.
 */
#include "match/PlayBack.h"

#include <cstdio>

#include "core/services/FrontEndServices.h"
#include "engine/Time.h"
#include "match/SetRecordingPlaybackSpeed.h"

void PlayBack::Begin(std::shared_ptr<MatchRecording> recording) {
    record = std::move(recording);
    if (SetRecordingPlaybackSpeed* speed = _SetRecordingPlaybackSpeed.get()) speed->Go();
    StopRoutine(routine_);
    currentIndex = 0;
    finished_ = false;
    routine_ = StartRoutine(Play());
}

float PlayBack::ReplayClock() const {
    return engine::Time::timeSinceLevelLoad() + additionalTime;
}

engine::Routine PlayBack::Play() {
    co_await engine::WaitSeconds(LeadIn);
    while (record && currentIndex < int(record->Actions.size())) {
        char clock[32];
        std::snprintf(clock, sizeof clock, "%.2f", static_cast<double>(engine::Time::timeSinceLevelLoad()));
        FrontEnd().SetDebugText(clock);
        EnactDueActions();
        co_await engine::NextFrame();
    }
    finished_ = true;
}

void PlayBack::EnactDueActions() {
    if (!record) return;
    const float now = ReplayClock();
    // A record may end the arena (a death decides the round); the list stays alive meanwhile.
    const std::shared_ptr<MatchRecording> keep = record;
    // With times 1.2, 1.5 and 3.0 and the clock at 2.0, the first two are enacted and the index
    // stops at 2. The list must be in time order, since a later entry waits behind an earlier one;
    // null entries are passed over.
    while (currentIndex < int(keep->Actions.size()) &&
           (!keep->Actions[currentIndex] || keep->Actions[currentIndex]->WhenIdidit <= now)) {
        ActionNum = currentIndex;
        const std::shared_ptr<RecordedAction> action = keep->Actions[currentIndex];
        ++currentIndex;
        if (action) action->EnactMe();
    }
}

void PlayBack::JumpToThisTime(float timetoGoTo) {
    if (timetoGoTo < ReplayClock()) return;
    // Set, not added to, because the offset is measured from scene time: at scene time 5 a jump to
    // 20 gives 15, and a further jump to 30 gives 25.
    additionalTime = timetoGoTo - engine::Time::timeSinceLevelLoad();
    noSFX = true;
    EnactDueActions();
    noSFX = false;
}
