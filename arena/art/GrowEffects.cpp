/*
 * Grows objects by writing their scale frame by frame from a routine. Each component keeps its
 * routine in a reference and stops it before starting another, so two never write the same scale.
 */
#include "arena/art/GrowEffects.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void ScaleUp::Awake() {
    RegisterMethod("ScaleNow", &ScaleUp::ScaleNow);
}

void ScaleUp::Start() {
    if (!ScaleOnStart) return;
    if (Delay > 0)
        Invoke("ScaleNow", Delay);
    else
        ScaleNow();
}

void ScaleUp::ScaleNow() {
    StopRoutine(grow_);
    grow_ = StartRoutine(Grow());
}

engine::Routine ScaleUp::Grow() {
    // Read afresh on each run, so growth compounds: two full runs with TargetScale 2 end at four
    // times the size.
    const engine::Vector3 start = transform().localScale();
    // Written as a negation so that NaN, like zero or less, jumps straight to the target.
    if (!(ScaleTime > 0)) {
        transform().SetLocalScale(start * TargetScale);
        co_return;
    }
    for (float e = 0; e < ScaleTime;) {
        e += engine::Time::deltaTime();
        const float share = std::min(1.0f, e / ScaleTime);
        transform().SetLocalScale(start * (1 + (TargetScale - 1) * share));
        co_await engine::NextFrame();
    }
}

void ScaleAndRotate::OnEnable() {
    normalScale = transform().localScale();
}

void ScaleAndRotate::Go(int score) {
    if (engine::Text* text = _Text.get()) {
        text->text = std::to_string(score);
        text->gameObject()->SetActive(true);
        // Zeroed after activation, because waking the object can run OnEnable, which must read the
        // normal scale first.
        text->transform().SetLocalScale({0, 0, 0});
    }
    // Three turns make 1080 degrees.
    totaldegreesRotation = static_cast<float>(TimesToRotate) * 360;
    StopRoutine(spin_);
    spin_ = StartRoutine(Spin());
}

engine::Routine ScaleAndRotate::Spin() {
    for (float e = 0; e < TransTime; e += engine::Time::deltaTime()) {
        const float share = e / TransTime;
        transform().SetLocalScale(normalScale * share);
        transform().SetLocalEulerAngles({0, share * totaldegreesRotation, 0});
        co_await engine::NextFrame();
    }
}
