#include "arena/energy/EballGlowScale.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

float EballGlowScale::Pop(float t) {
    const float left = 1 - engine::Mathf::Clamp01(t);
    return 1 + 0.6f * left * left;
}

void EballGlowScale::Start() {
    engine::GameObject* glow = Glow.get();
    if (!glow) return;
    OrigScale = glow->transform().localScale();
    StartRoutine(Scale());
}

engine::Routine EballGlowScale::Scale() {
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime();
        engine::GameObject* glow = Glow.get();
        if (!glow) co_return;
        if (t >= scaletime) {
            glow->transform().SetLocalScale(OrigScale);
            co_return;
        }
        glow->transform().SetLocalScale(OrigScale * Curve(t / scaletime));
        co_await engine::NextFrame();
    }
}
