/*
 * Replays a short scale pop each time the object is enabled. Awake stores the resting scale, and
 * OnEnable and the routine scale from that stored value, so repeated pops do not add up.
 */
#include "arena/energy/EballGlowScale.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

// Halfway through, left is 0.5 and the factor is 1 + 0.6 * 0.25 = 1.15.
float EballGlowScale::Pop(float t) {
    const float left = 1 - engine::Mathf::Clamp01(t);
    return 1 + 0.6f * left * left;
}

// Glow has to be set before this runs, or OrigScale is not taken from it.
void EballGlowScale::Awake() {
    if (engine::GameObject* glow = Glow.get()) OrigScale = glow->transform().localScale();
}

void EballGlowScale::OnEnable() {
    engine::GameObject* glow = Glow.get();
    if (!glow) return;
    glow->transform().SetLocalScale(OrigScale);  // a ball parked in the middle of its pop
    if (VisualsShown()) StartRoutine(Scale());   // the pop is only drawn
}

engine::Routine EballGlowScale::Scale() {
    float t = 0;
    while (true) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        // Fetched again after each wait, because the glow may be destroyed between frames.
        engine::GameObject* glow = Glow.get();
        if (!glow) co_return;
        if (t >= scaletime) {
            glow->transform().SetLocalScale(OrigScale);
            co_return;
        }
        glow->transform().SetLocalScale(OrigScale * Curve(t / scaletime));
    }
}
