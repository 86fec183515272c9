#pragma once
// The on-screen d-pad of the Pokemon scheme. Every touch on the left half of the screen reads as
// the direction from the d-pad's centre to the finger, however far from the drawn pad; a new
// touch on the right half is the action button. The input manager's direction keys read its
// report as extra key presses.

#include <optional>
#include <vector>

#include "core/Direction.h"
#include "core/services/ControlScheme.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

// The d-pad's report for one frame.
struct TouchDpadsInput {
    std::vector<Direction> DownThisFrame;  // touches that began this frame
    std::vector<Direction> Down;           // touches moving or resting
};

class AndroidDPad : public engine::Component {
public:
    inline static engine::Handle<AndroidDPad> Instance;

    // Nothing when there is no d-pad or its component is disabled.
    static std::optional<TouchDpadsInput> UpdateTouchStatic(ControlScheme& scheme);
    TouchDpadsInput UpdateTouch(ControlScheme& scheme);
    // The dominant axis of the point's offset from the centre; equal components count as
    // horizontal.
    Direction DetermineWASD(engine::Vector3 touchpos) const;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
