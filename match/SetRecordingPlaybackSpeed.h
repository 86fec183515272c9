#pragma once
// The replay's speed: ten steps from a pause to ten times normal speed, changed by the viewer's
// left and right direction inputs (match/ReplayControlScheme.h) and shown briefly by the speed
// label. Demo replays and the tutorial's intro replay cannot change it.

#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"

class ReplaySpeedCanvas;

class SetRecordingPlaybackSpeed : public engine::Component {
public:
    static constexpr std::array<float, 10> speeds{0, 0.1f, 0.25f, 0.5f, 1, 2, 4, 6, 8, 10};
    static constexpr int NormalSpeed = 4;

    int speedIndex = NormalSpeed;  // kept when the in-match menu hands the inputs back
    engine::Handle<ReplaySpeedCanvas> SpeedCanvas;

    // Hands the direction inputs to the speed control, unless the replay is a demo or the intro.
    void Go();
    void IncreaseSpeed();
    void DecreaseSpeed();
    // Applies the step, unless the lobby round is over.
    void SetSpeed();
};
