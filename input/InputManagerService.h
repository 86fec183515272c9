#pragma once
// The input subsystem's answer to what the arena and the match ask of input: schemes for players,
// switching and registering through the scene's input manager, and the gamepad checks. A scene
// without an input manager gets one the first time it switches or registers input.

#include "core/services/InputServices.h"

class InputManagerService : public InputServices {
public:
    std::unique_ptr<ControlScheme> GetScheme(PlayerBase& playa) override;
    std::shared_ptr<ControlScheme> GetMapEditorScheme(DirectionDel inputRecieved) override;
    void SetControllingWhat(ControllingWhat what) override;
    void PrepareForPlayers() override;
    void AddLocalPlayer(int playernum) override;
    // The arena's controls-tuning overlay opens or closes.
    void ToggleTweak() override;
    bool AnyGamepadIsThere() const override;
    bool AnyGamepadHoldBack() const override;
    bool AnyGamepadPressStart() const override;

    // Makes this the process's input service.
    static void Install();
};
