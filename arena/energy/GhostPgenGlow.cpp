#include "arena/energy/GhostPgenGlow.h"

#include "engine/Mathf.h"
#include "engine/Time.h"

void ghostPgenGlow::Update() {
    engine::SpriteRenderer* glow = Ren.get();
    if (!glow) return;
    const float p = engine::Mathf::PingPong(engine::Time::timeSinceLevelLoad() * Speed, 1);
    glow->color.a = engine::Mathf::Lerp(minAlpha, maxAlpha, p);
}

void ghostPgenGlow::Build(engine::GameObject& root) {
    auto* shape = root.AddComponent<engine::SpriteRenderer>();
    shape->sprite = "Reactor";
    shape->color = engine::Color(1, 1, 1, 0.25f);
    // Made after the fuel node, it draws over the node's look; a reactor placed later draws over it.
    root.AddComponent<ghostPgenGlow>()->Ren = shape;
}
