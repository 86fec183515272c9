/*
 * Scales an object by time since Init, which resets the timer and enables the component; Update
 * disables it after FlareTime.
 */
#include "arena/art/FlareUp.h"

#include "arena/zaptor/Zaptor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

float FlareUp::EaseOutBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1;
    // Gives 0 at t = 0, about 1.09 at 0.5 and 1 at 1.
    return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

void FlareUp::Init(float multiplier) {
    Multiplier = Zaptor::BallScaleDeterminer(multiplier);
    elapsedTime = 0;
    SetEnabled(true);
}

void FlareUp::OnEnable() {
    // Captured once, so a restart cannot mistake a mid-flare scale for the settled one.
    if (OrigScaleSet) return;
    origscale = transform().localScale();
    OrigScaleSet = true;
}

void FlareUp::Update() {
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime > FlareTime) {
        transform().SetLocalScale(origscale * Multiplier);
        SetEnabled(false);
        return;
    }
    const float share = Min + (Max - Min) * Curve(elapsedTime / FlareTime);
    transform().SetLocalScale(origscale * (Multiplier * share));
}
