#pragma once
// Feeds a control scheme from one gamepad, as the control-scheme setting asks: first the action
// and hold buttons and triggers, then the left stick or else the d-pad, the slight push of Analog,
// the right stick of NineButton and the face buttons of EightButton; under FreeMove the free stick
// instead of all the stepping.

#include <optional>
#include <unordered_map>

#include "core/Coord.h"
#include "core/services/ControlScheme.h"
#include "input/InputPad.h"

class GamepadControls {
public:
    // padIndex keys the trigger edges. Real pads are ignored while UseGamePads is off; virtual
    // pads are keys and always count.
    void Run(ControlScheme& scheme, const InputPad& pad, int padIndex);

    // The held d-pad button held for the shortest time; ties in the order Up, Right, Down, Left.
    static std::optional<Direction> DpadDirection(const InputPad& pad);
    // The stick whose x axis is xAxis (y is the next one), when the pad has both axes and the
    // stick is pushed beyond the threshold.
    static std::optional<Direction> StickDirection(const InputPad& pad, int xAxis, float threshold);

    // Per (pad index as x, trigger axis as y): whether the trigger was down at its last check.
    std::unordered_map<Coord, bool> TriggersDown;

private:
    using Call = void (ControlScheme::*)();
    // True when a check fired, which ends the button step.
    bool Buttons(ControlScheme& scheme, const InputPad& pad, int padIndex);
    bool Trigger(ControlScheme& scheme, const InputPad& pad, int padIndex, int axis, Call downCall,
                 Call upCall);
    static void FaceButtons(ControlScheme& scheme, const InputPad& pad);
    static void FreeStick(ControlScheme& scheme, const InputPad& pad);
};
