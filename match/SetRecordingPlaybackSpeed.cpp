/*
 * Steps through a fixed table of speeds and applies the chosen one to the engine's time scale. Go
 * installs a control scheme that holds this object; IncreaseSpeed and DecreaseSpeed move the index
 * and leave the rest to SetSpeed.
 */
#include "match/SetRecordingPlaybackSpeed.h"

#include <algorithm>
#include <memory>

#include "core/services/InputServices.h"
#include "core/services/OnlineServices.h"
#include "engine/Time.h"
#include "match/GameMaster.h"
#include "match/ReplayControlScheme.h"
#include "match/ReplaySpeedCanvas.h"

void SetRecordingPlaybackSpeed::Go() {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    if (match && (match->MatchType == SpecialMatchType::Demo || match->TuteDemo)) return;
    InputServices::MenuControlScheme = std::make_shared<ReplayControlScheme>(nullptr, this);
    Input().SetControllingWhat(ControllingWhat::Menu);
}

void SetRecordingPlaybackSpeed::IncreaseSpeed() {
    // Held at the last index, 9, so a further increase applies 10 again.
    speedIndex = std::min(speedIndex + 1, int(speeds.size()) - 1);
    SetSpeed();
}

void SetRecordingPlaybackSpeed::DecreaseSpeed() {
    speedIndex = std::max(speedIndex - 1, 0);
    SetSpeed();
}

void SetRecordingPlaybackSpeed::SetSpeed() {
    // The index has already moved here, so a step made after the round is kept but not applied.
    if (Online().RoundIsOver()) return;
    engine::Time::timeScale = speeds[speedIndex];
    if (ReplaySpeedCanvas* canvas = SpeedCanvas.get()) canvas->SpeedChanged(speeds[speedIndex]);
}
