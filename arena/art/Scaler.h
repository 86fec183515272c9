#pragma once
// A scale pop: each Go() grows the object from the scale it had at the first pop, along an easing
// curve over ScaleTime seconds of scaled time, and leaves it at the curve's end (twice that scale
// with the defaults). A pop started during another restarts from the captured scale.

#include <functional>

#include "engine/Component.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class Scaler : public engine::Component {
public:
    std::function<float(float)> Curve = EaseInOut;
    float ScaleTime = 0.4f;
    float Magnitude = 1;
    engine::Vector3 OrigScale;
    bool OrigScaleSet = false;

    void Go();
    // Captures the reference scale, the first time only.
    void SetOrigScale();
    // The scale at this share (0 to 1) of the pop.
    void SetScale(float ratio);

private:
    static float EaseInOut(float t);
    engine::Routine Pop();

    engine::RoutineRef pop_;
};
