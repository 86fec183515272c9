/*
 * Runs a scale pop as a routine that feeds SetScale the elapsed share of ScaleTime each frame.
 */
#include "arena/art/Scaler.h"

#include "core/Tools.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

float Scaler::EaseInOut(float t) {
    return Tools::Curve(t);
}

void Scaler::SetOrigScale() {
    // A second capture could catch the object in mid-pop, and its size would then creep up with
    // each Go.
    if (OrigScaleSet) return;
    OrigScale = transform().localScale();
    OrigScaleSet = true;
}

void Scaler::SetScale(float ratio) {
    // With a captured scale of 2, Magnitude 1 and a curve value of 0.5 the scale is 2 * 1.5 = 3.
    transform().SetLocalScale(OrigScale * (1 + Magnitude * Curve(ratio)));
}

void Scaler::Go() {
    StopRoutine(pop_);
    pop_ = {};
    SetOrigScale();
    if (!gameObject()->activeInHierarchy() || ScaleTime <= 0) {
        // No frames to run the pop on: it ends where it would have.
        SetScale(1);
        return;
    }
    pop_ = StartRoutine(Pop());
}

engine::Routine Scaler::Pop() {
    for (float e = 0; e < ScaleTime; e += engine::Time::deltaTime()) {
        SetScale(e / ScaleTime);
        co_await engine::NextFrame();
    }
    SetScale(1);
    pop_ = {};
}
