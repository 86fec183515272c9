/*
 * Animates small pieces of beam art and runs a hit effect from tinting to removal. SetLength
 * measures a line and sets its texture scale, and Update then shifts the texture offset by each
 * frame's time. The width wobble is a routine that Go starts and Stop ends. The hit effect is
 * coloured and sized by Init, and Done either destroys it at once or leaves that to the end of its
 * fade.
 */
#include "arena/zaptor/art/BeamArtExtras.h"

#include <cmath>

#include "arena/art/FadeThingInOut.h"
#include "core/Tools.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Rounding down rather than towards zero keeps negative rates in range too: -0.25 becomes 0.75.
float Wrap01(float value) {
    return value - std::floor(value);
}

}  // namespace

void PanZaptorTex::SetLength() {
    engine::LineRenderer* line = Lren.get();
    if (!line || line->positionCount() < 2) return;
    length = std::fabs(line->GetPosition(1).x - line->GetPosition(0).x);
    // A span of 14 with texXScale 7 gives a scale of 2, so two repeats. A texXScale of 0 would
    // divide by zero and gives 1 instead.
    line->material.SetFloat("_MainTex_ScaleX", texXScale != 0 ? length / texXScale : 1);
    line->material.SetFloat("_MainTex_ScaleY", 1);
}

void PanZaptorTex::Update() {
    engine::LineRenderer* line = Lren.get();
    if (!line || length <= 0) return;
    const float dt = engine::Time::deltaTime();
    engine::Vector2& offset = line->textureOffset;
    offset.x = Panrate.x != 0 ? Wrap01(offset.x + Panrate.x * dt) : 0;
    if (Panrate.y == 0) {
        offset.y = 0;
    } else if (PingPong) {
        // ypan can grow past 1 because PingPong folds it back: 1.25 becomes 0.75, three quarters
        // of the way from MinY to MaxY.
        ypan += Panrate.y * dt;
        offset.y = engine::Mathf::Lerp(MinY, MaxY, engine::Mathf::PingPong(ypan, 1));
    } else {
        offset.y = Wrap01(offset.y + Panrate.y * dt);
    }
}

void ZaptorWobble::Go(float width) {
    if (Magnitude == 0 || Speed == 0 || !VisualsShown()) return;
    halfmag = Magnitude / 2;
    // The running wobble ends first, otherwise two routines would write the same line's width.
    Stop();
    wobble_ = StartRoutine(Wobbling(width));
}

void ZaptorWobble::Stop() {
    StopRoutine(wobble_);
    wobble_ = {};
}

// The loop has no exit of its own. The line is looked up anew each frame because it may go while
// the routine waits.
engine::Routine ZaptorWobble::Wobbling(float width) {
    for (;;) {
        if (engine::LineRenderer* line = Lren.get())
            line->widthMultiplier = width * (Tools::Wobble(Magnitude, Speed) - halfmag);
        co_await engine::NextFrame();
    }
}

float ZaptorHitEffect::ScaleFor(DamageType dam) {
    static constexpr float kScales[] = {1.0f, 1.65f, 2.95f, 5.55f, 2.625f, 2.95f, 3.275f, 3.6f, 3.925f, 4.25f};
    const int strength = static_cast<int>(dam);
    // Strength is the table's index, and a value outside the table gets 0.61. Sizes do not rise
    // steadily: 3 gives 5.55 but 4 gives 2.625.
    return strength >= 0 && strength < static_cast<int>(std::size(kScales)) ? kScales[strength] : 0.61f;
}

void ZaptorHitEffect::Init(const ColourPalette& palette, DamageType dam) {
    if (engine::ParticleSystem* sparks = Sparks.get()) sparks->sortingLayerName = "ontopofontop";
    for (const auto& cloud : HighlightClouds)
        if (engine::SpriteRenderer* sprite = cloud.get()) sprite->color = palette.HighLightColour;
    for (const auto& cloud : BodyClouds)
        if (engine::SpriteRenderer* sprite = cloud.get()) sprite->color = palette.BaseColour;
    // Multiplies the scale the object already has, so Init belongs once to each effect.
    transform().SetLocalScale(transform().localScale() * ScaleFor(dam));
}

void ZaptorHitEffect::Done() {
    if (engine::ParticleSystem* sparks = Sparks.get()) sparks->loop = false;
    FadeThingInOut* fader = Fader.get();
    if (!fader) {
        engine::Destroy(gameObject());
        return;
    }
    // The callback holds a handle rather than a pointer, since the object may be gone before the
    // fade ends.
    fader->Fade(false, [handle = engine::Handle<engine::GameObject>(gameObject())] {
        if (engine::GameObject* object = handle.get()) engine::Destroy(object);
    });
}

void BeamBallFlare::Update() {
    elapsedTime += engine::Time::deltaTime();
}
