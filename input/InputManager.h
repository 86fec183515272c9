#pragma once
// The one place that reads input for play and for menus. Every frame it hands the pads out to the
// registered local players in registration order (the real gamepads in connection order, then the
// virtual pads of keyboard inputs 1 and 2), then by what input drives:
// - Character: each living registered player's scheme is fed from its pad; input 1 without a pad
//   reads the touch screen; any other input without a pad gets nothing. Players are looked up by
//   number in the registry's player table;
// - Menu: the installed menu scheme is fed from the keys of inputs 1 and 2 and from every real pad;
// - Nothing.
// It never decides what a press means: the schemes do. Registrations are never cleared, so every
// arena scene carries a fresh manager.

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/PlayerBase.h"
#include "core/services/InputServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "input/BoundControls.h"
#include "input/GamepadControls.h"
#include "input/InputPad.h"
#include "input/KeyBinds.h"
#include "input/SchemePlayer.h"
#include "input/StickTools.h"
#include "input/VirtualPad.h"

class InputManager : public engine::Component,
                     public BoundControlTools,
                     public StickTools,
                     public KeyBindTables {
public:
    struct PlayerToControlNum {
        int PlayerNum = 0;
        int ControlNum = 0;             // input number: 1 for the first registered player...
        std::optional<int> GamePadNum;  // the pad read this frame; reassigned every frame
    };

    // The manager last enabled.
    inline static engine::Handle<InputManager> Instance;
    // Does nothing without a manager.
    static void SetControllingWhat(ControllingWhat whattocontrol);
    // The next input number goes to the player; a player added twice holds two registrations.
    void AddLocalPlayer(int playernum);

    // Keyboard inputs 1 and 2 act as pads after the real ones, until a touch screen is first
    // touched (a finger other than the mouse's): from then on the screen steers input 1.
    inline static bool VirtualPadsFromKeys = true;
    // How many pads there are to hand out: the gamepads and the keyboard inputs acting as pads.
    static int PadsToHandOut();

    std::vector<PlayerToControlNum> PlayernumToInputNum;
    int currentinputnum = 1;
    ControllingWhat WhatAmIControlling = ControllingWhat::Menu;

protected:
    void OnEnable() override { Instance = this; }
    void Update() override;

private:
    void RefreshPads();
    void AssignGamepads();
    void CharacterControls();
    void MenuControls();
    static void TouchControls(ControlScheme& scheme, int inputnum, Direction facing);
    // Free movement from the invisible stick, its distances scaled to the screen's size.
    static void FreeMoveMobile(ControlScheme& scheme);
    // The pad at index i this frame; the list's pads keep their storage from frame to frame.
    void SetPad(std::size_t i, const InputPad& pad);
    // The scheme adapter of a player, made once per player (it resolves the player on every call).
    SchemePlayer& SchemePlayerOf(engine::Handle<PlayerBase> player);

    std::vector<InputPad> pads_;
    std::vector<std::pair<engine::Handle<PlayerBase>, std::unique_ptr<SchemePlayer>>> schemePlayers_;
    int realPadCount_ = 0;
    std::array<VirtualPad, 2> virtualPads_{VirtualPad(1), VirtualPad(2)};
    GamepadControls padControls_;
};
