#pragma once
// What the arena and the match ask of input: making control schemes, switching what input drives,
// registering local players, the menu scheme slot, gamepad checks and the controls-tweak panel.
// The input subsystem installs the real service; the defaults drive nothing.

#include <memory>

#include "core/Callbacks.h"
#include "core/PlayerBase.h"
#include "core/services/ControlScheme.h"
#include "core/services/Service.h"

enum class ControllingWhat : int { Character = 0, Menu = 1, Nothing = 2 };

class InputServices {
public:
    virtual ~InputServices() = default;

    // A new scheme bound to the player (the local setting's scheme for local people, the classic
    // one for remote and computer players). The default scheme does nothing.
    virtual std::unique_ptr<ControlScheme> GetScheme(PlayerBase& playa) {
        return std::make_unique<ControlScheme>(engine::Handle<PlayerBase>(&playa));
    }
    // The map editor's camera scheme, without a player: reports a direction as it is pressed and
    // again every 0.1 s while it is held. The default scheme does nothing.
    virtual std::shared_ptr<ControlScheme> GetMapEditorScheme(DirectionDel inputRecieved) {
        (void)inputRecieved;
        return std::make_shared<ControlScheme>();
    }
    virtual void SetControllingWhat(ControllingWhat what) { (void)what; }
    // Makes the scene's input handling now, before the players it drives, so that each frame it
    // reads their state (a step's first free frame) before they update it.
    virtual void PrepareForPlayers() {}
    virtual void AddLocalPlayer(int playernum) { (void)playernum; }
    // Any gamepad moved or pressed something this frame; Back held; Start pressed.
    virtual bool AnyGamepadIsThere() const { return false; }
    virtual bool AnyGamepadHoldBack() const { return false; }
    virtual bool AnyGamepadPressStart() const { return false; }
    // Opens or closes the arena's controls-tweak panel.
    virtual void ToggleTweak() {}

    // The scheme that menu input drives; any code may install one.
    inline static std::shared_ptr<ControlScheme> MenuControlScheme;
};

inline InputServices& Input() {
    return Service<InputServices>::Get();
}
