#pragma once
// Drives a camera's chromatic split: an offset (the camera tremble's shake vector) pushes the
// blue channel one way and the red one the other, Magnitude times as far.

#include <functional>

#include "engine/ApplyPostProcess.h"
#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class ControlChromAb : public engine::Component {
public:
    std::function<float(float)> curve = engine::easing::EaseInOut;
    float Magnitude = 0.03f;
    engine::Handle<engine::ApplyPostProcess> PP;

    void SetChromAb(engine::Vector3 offset);

protected:
    void Start() override { SetChromAb({0, 0, 0}); }
};
