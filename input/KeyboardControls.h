#pragma once
// Feeds a control scheme from one keyboard input's binds: the action and hold keys, the direction
// keys, and under NineButton and EightButton the turning keys. Input 1's direction keys also take
// the on-screen d-pad's touches.
//
// Direction rule, every frame: the first of Up, Down, Right, Left newly pressed becomes the
// scheme's last pressed direction; the direction is then the last pressed one if held, else the
// facing if held, else the first held in that order; no call without one.

#include <array>
#include <optional>

#include "core/services/ControlScheme.h"

// Directions in the order Up, Down, Right, Left (the bound controls' order).
struct DirectionKeyState {
    std::array<bool, 4> pressed{};  // newly pressed this frame
    std::array<bool, 4> held{};
};

struct KeyboardControls {
    KeyboardControls() = delete;

    using DirectionCall = void (ControlScheme::*)(Direction);

    static void Run(ControlScheme& scheme, int inputnum, Direction facing);
    static void DirectionKeys(ControlScheme& scheme, int inputnum, DirectionCall call, Direction facing);

    static DirectionKeyState ReadDirectionKeys(ControlScheme& scheme, int inputnum);
    static std::optional<Direction> FirstPressed(const DirectionKeyState& keys);
    static std::optional<Direction> ChooseDirection(const DirectionKeyState& keys, Direction lastPressed,
                                                    Direction facing);
};
