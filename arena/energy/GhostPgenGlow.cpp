#include "arena/energy/GhostPgenGlow.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

void ghostPgenGlow::Update() {
    engine::SpriteRenderer* glow = Ren.get();
    if (!glow) return;
    const float p = engine::Mathf::PingPong(engine::Time::timeSinceLevelLoad() * Speed, 1);
    glow->color.a = engine::Mathf::Lerp(minAlpha, maxAlpha, p);
}
