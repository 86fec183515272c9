/*
 * Recomputes scale and alpha from the elapsed time on each update.
 */
#include "arena/art/FlashFade.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void FlashFade::Start() {
    // The sprite's own alpha is the starting level: 0.5 falls to 0.25 halfway, at scale 1.2 by
    // default.
    if (const engine::SpriteRenderer* sprite = Sprite.get()) alpha_ = sprite->color.a;
    Apply();
}

void FlashFade::Update() {
    elapsed_ += engine::Time::deltaTime();
    Apply();
}

void FlashFade::Apply() {
    const float t = engine::Mathf::Clamp01(Progress());
    const float scale = engine::Mathf::Lerp(StartScale, EndScale, t);
    transform().SetLocalScale({scale, scale, 1});
    if (engine::SpriteRenderer* sprite = Sprite.get()) sprite->color.a = alpha_ * (1 - t);
}
