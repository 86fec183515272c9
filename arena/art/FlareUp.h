#pragma once
// A one-shot flare: when started, its object swells from Min to Max of its settled size along an
// easing curve over FlareTime seconds, then settles and the component switches itself off. The
// turret's muzzle ball flares this way as its beam starts.

#include "engine/Component.h"
#include "engine/Mathf.h"

class FlareUp : public engine::Component {
public:
    float Min = 0.2f;
    float Max = 1;
    float FlareTime = 0.25f;
    // Maps the flare's progress (0 to 1) to the share between Min and Max; may overshoot.
    float (*Curve)(float) = EaseOutBack;
    engine::Vector3 origscale;
    float elapsedTime = 0;
    float Multiplier = 1;
    bool OrigScaleSet = false;

    // Restarts the flare, settling at the first-seen scale times the ball scale of a beam this wide.
    void Init(float multiplier);

    // Overshoots a little past 1 before settling there.
    static float EaseOutBack(float t);

protected:
    void OnEnable() override;
    void Update() override;
};
