/*
 * Runs a tween as one routine: delay, capture of the starting state, a write per frame, then the
 * end state and Done. Subclasses supply the capture (Setup) and the write (SetCurrentState), which
 * works from stored values rather than the property's current one, so errors do not pile up over
 * frames. Begin stops the old routine first, so two passes do not compete for the property.
 */
#include "engine/Tween.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/World.h"

namespace engine {

void Tween::Start() {
    if (GoOnStart && !GoOnEnable) Begin(nullptr);
}

void Tween::OnEnable() {
    if (GoOnEnable && !GoOnStart) Begin(nullptr);
}

void Tween::Begin(std::function<void()> del) {
    callback = std::move(del);
    StopRoutine(pass_);
    pass_ = StartRoutine(Pass());
}

Routine Tween::Pass() {
    if (DelayTime > 0) co_await WaitSeconds(DelayTime);
    // Captured after the delay, so changes made to the object during the wait count as part of its
    // starting state.
    if (!DontSetupAgain || !HasSetup) Setup();
    HasSetup = true;
    float elapsed = 0;
    while (const std::optional<float> t = PassRatio(elapsed, TweenTime, repeat, pingpong)) {
        const float v = Curve(*t);
        SetCurrentState(Reverse ? 1 - v : v);
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    // The exact end state, not passed through the curve.
    SetCurrentState(Reverse ? 0 : 1);
    Done();
}

void Tween::Done() {
    // The callback runs before the object is handed to Destroy.
    if (callback) callback();
    if (DestroyWhenComplete) engine::Destroy(gameObject());
}

Color* TweenColor::Target() const {
    if (engine::Image* image = Image.get()) return &image->color;
    if (SpriteRenderer* sprite = Sprite.get()) return &sprite->color;
    if (engine::Text* text = Text.get()) return &text->color;
    return nullptr;
}

Color TweenColor::DetermineColor(float ratio) const {
    const Color shade = ColorSequence.Evaluate(ratio);
    if (!AlphaOnly) return shade;
    Color kept = origcolor;
    kept.a = shade.a;
    return kept;
}

void TweenColor::Setup() {
    if (const Color* target = Target()) origcolor = *target;
}

void TweenColor::SetCurrentState(float ratio) {
    if (Color* target = Target()) *target = DetermineColor(ratio);
}

void TweenRotate::Setup() {
    OriginalRotation = transform().localEulerAngles() + BeginRotation;
}

void TweenRotate::SetCurrentState(float ratio) {
    transform().SetLocalEulerAngles(OriginalRotation + Rotation * ratio);
}

void TweenScale::Setup() {
    OrigScale = transform().localScale();
}

void TweenScale::SetCurrentState(float ratio) {
    // Magnitude 0.5 at ratio 0.5 gives 1.25 times the captured scale.
    transform().SetLocalScale(OrigScale * (1 + Magnitude * ratio));
}

// A repeated setup refreshes only the destination: the origin keeps its first capture while
// origPosSet stays true.
void TweenTranslate::Setup() {
    SetOrigPos();
    SetDestPos();
}

void TweenTranslate::SetCurrentState(float ratio) {
    transform().SetPosition(PositionAt(ratio));
}

}  // namespace engine
