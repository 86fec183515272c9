#pragma once
// The touch screen's side of the input manager: the on-screen d-pad and the invisible stick. The
// touch controls install their implementation; until then (and on machines without a touch
// screen) there is no touch input.

#include <optional>
#include <vector>

#include "core/Direction.h"
#include "core/services/ControlScheme.h"
#include "core/services/Service.h"

// The on-screen d-pad's report for one frame.
struct TouchDpadsInput {
    std::vector<Direction> DownThisFrame;  // touches that began this frame
    std::vector<Direction> Down;           // touches moving or resting
};

class TouchInput {
public:
    virtual ~TouchInput() = default;

    // Reads the d-pad (a tap on the right half of the screen calls the scheme's ActionPressed);
    // nothing when there is no enabled d-pad.
    virtual std::optional<TouchDpadsInput> UpdateDpad(ControlScheme& scheme) {
        (void)scheme;
        return std::nullopt;
    }
    // The invisible stick in step mode: it steps, turns and acts on the scheme.
    virtual void InvisibleStick(ControlScheme& scheme) { (void)scheme; }
    // The invisible stick in free mode, fed to the scheme's FreeAxis every frame.
    virtual void FreeMoveMobile(ControlScheme& scheme) { (void)scheme; }
};

inline TouchInput& Touch() {
    return Service<TouchInput>::Get();
}
