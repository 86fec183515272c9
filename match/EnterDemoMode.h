#pragma once
// Enters the attract mode: Left Shift + Left Control + I, or a gamepad's Back held with Start, in
// every build; in an exhibition build also after IdleTime seconds without input (not during an
// online match). Present in the menus and in the arena; the set-up disables it in demo replays.

#include "engine/Component.h"

class EnterDemoMode : public engine::Component {
public:
    static constexpr float IdleTime = 60;

    float noInputTime = 0;

    // Clears the tutorial missions' state and asks the launcher for the demo.
    void DemoModeEnter();

protected:
    void Update() override;
};
