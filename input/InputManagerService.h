#pragma once
// The input subsystem's answer to what the arena and the match ask of input: schemes for players,
// switching and registering through the scene's input manager, and the gamepad checks.

#include "core/services/InputServices.h"

class InputManagerService : public InputServices {
public:
    std::unique_ptr<ControlScheme> GetScheme(PlayerBase& playa) override;
    void SetControllingWhat(ControllingWhat what) override;
    // Lost when the scene has no input manager.
    void AddLocalPlayer(int playernum) override;
    bool AnyGamepadIsThere() const override;
    bool AnyGamepadHoldBack() const override;
    bool AnyGamepadPressStart() const override;

    // Makes this the process's input service.
    static void Install();
};
