#pragma once
// The invisible stick of the Analog and FreeMove schemes. The first touch that begins on the left
// half of the screen steers: where it lands is the stick's origin, and its offset from there steps
// or turns the character (step mode) or is handed to free movement (free mode). A finger that
// runs further than the set distance drags the origin after it. The touch steers until its
// finger lifts, wherever it goes; a new touch on the right half is the action button.

#include <optional>

#include "core/services/ControlScheme.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "input/touch/TouchJoyVisuals.h"

class AndroidInvisibleInput : public engine::Component {
public:
    inline static engine::Handle<AndroidInvisibleInput> Instance;

    // The finger that steers; empty when none.
    std::optional<int> activeMoveTouch;
    // The stick's origin in the interface camera's world.
    engine::Vector3 moveTouchStart;
    engine::Handle<TouchJoyVisuals> Visuals;

    // Zero without a stick; otherwise UpdateTouch.
    static engine::Vector2 UpdateTouchStatic(ControlScheme& scheme, bool free);
    // Free mode: the finger's offset from the origin (zero without a steering finger). Step mode:
    // steps or turns the scheme and gives zero.
    virtual engine::Vector2 UpdateTouch(ControlScheme& scheme, bool free);

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;

private:
    void EndMoveTouchWhenOver();
    void StartMoveTouch();
    void StepMode(ControlScheme& scheme, engine::Vector3 finger);
    engine::Vector2 FreeMode(engine::Vector3 finger);
    // The origin follows a finger more than maxDistance away (offset d measured before).
    void DragOrigin(engine::Vector2 d, float maxDistance);
    // The steering finger's world position, when it is among this frame's touches.
    std::optional<engine::Vector3> MoveFinger() const;
};
