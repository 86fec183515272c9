/*
 * Animates one hole through coroutines that move or fade its ball, move the whole hole, or tint
 * its ring. Flights and fades share motion_, and starting one first stops what was running, so two
 * never steer the ball at once. The money flash has its own reference, flash_, and starts without
 * stopping the motion. Init comes first, as it makes the ball; the methods check their handles, so
 * a hole without a ball or ring skips that part.
 */
#include "arena/receptacles/HoleFade.h"

#include "arena/energy/StaticEnergyBall.h"
#include "arena/receptacles/ReceptacleTemplates.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/PlayerColours.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// Frame times add up in floats: a microsecond of slack lets nine 1/60 s frames make 0.15 s.
constexpr float kSlack = 1e-6f;

}  // namespace

void HoleFade::Init(const engine::Color& fulcol, const engine::Color& emptycol, bool ShowHole) {
    fullColor = fulcol;
    emptyColor = emptycol;
    if (engine::SpriteRenderer* ring = Spren.get()) ring->SetEnabled(ShowHole);
    SetRingColour(emptyColor);
    // A repeated Init keeps the ball it has and only colours and hides it afresh.
    if (!Eball)
        Eball = engine::Instantiate<staticEnergyBall>(ReceptacleTemplates::Names().StaticEnergyBall,
                                                      &transform());
    if (staticEnergyBall* ball = Eball.get()) {
        ball->Init(fullColor);
        const engine::SpriteRenderer* ring = Spren.get();
        if (engine::MeshRenderer* ren = ball->Ren.get(); ren && ring) {
            ren->sortingLayerName = ring->sortingLayerName;
            ren->sortingOrder = ring->sortingOrder + BallOrderAboveRing;
        }
    }
    SetBallAlpha(0);
}

void HoleFade::Fill(const engine::Vector3& fillfrompos) {
    // An older flight left running would go on moving the ball, and an older fade would dim it
    // again.
    StopCorountines();
    staticEnergyBall* ball = Eball.get();
    if (!ball) return;
    ball->gameObject()->SetActive(true);
    SetBallAlpha(1);
    if (fillfrompos == engine::Vector3::zero())
        ball->transform().SetLocalPosition(engine::Vector3::zero());  // even if a flight was cut short
    else
        motion_ = StartRoutine(Lerp(AtHoleDepth(fillfrompos), transform().position(), false));
}

void HoleFade::Empty(const engine::Vector3& emptytopos) {
    StopCorountines();
    if (emptytopos == engine::Vector3::zero())
        DisableBall();
    else
        motion_ = StartRoutine(Lerp(transform().position(), AtHoleDepth(emptytopos), true));
}

void HoleFade::FadeOut() {
    if (staticEnergyBall* ball = Eball.get()) ball->transform().SetLocalPosition(engine::Vector3::zero());
    StopCorountines();
    motion_ = StartRoutine(Fade());
}

void HoleFade::Splode() {
    StopCorountines();
    // The vector is at most 1 long, so holes fly off at differing speeds up to EballSplodeSpeed; z
    // stays 0 to keep the depth.
    const engine::Vector2 direction = engine::Random::Fx().insideUnitCircle();
    splodeVec = {direction.x, direction.y, 0};
    motion_ = StartRoutine(SplodeFlight());
}

void HoleFade::NotEnoughMoney() {
    flash_ = StartRoutine(MoneyFlash());
}

void HoleFade::DisableBall() {
    if (staticEnergyBall* ball = Eball.get()) ball->gameObject()->SetActive(false);
}

void HoleFade::StopCorountines() {
    StopRoutine(motion_);
    StopRoutine(flash_);
    // A flash cut short would otherwise leave the ring somewhere between its colours.
    SetRingColour(emptyColor);
}

float HoleFade::BallAlpha() const {
    return ballAlpha_;
}

// Both tests are needed: DisableBall switches the object off but leaves the alpha, while a fade
// takes the alpha to 0 and leaves the object on.
bool HoleFade::BallShown() const {
    const staticEnergyBall* ball = Eball.get();
    return ball && ball->gameObject()->activeSelf() && ballAlpha_ > 0;
}

// The end points are taken by value because the coroutine outlives the caller's temporaries. They
// are fixed at the start, so the flight does not follow a hole that moves meanwhile.
engine::Routine HoleFade::Lerp(engine::Vector3 from, engine::Vector3 to, bool hideOnArrival) {
    const float flight = Constants::EballMoveinBankTime;
    for (float elapsed = 0;;) {
        // Fetched again each frame, since the ball may be gone after a wait.
        staticEnergyBall* ball = Eball.get();
        if (!ball) co_return;
        if (elapsed + kSlack >= flight) {
            ball->transform().SetPosition(to);
            break;
        }
        ball->transform().SetPosition(engine::Vector3::Lerp(from, to, elapsed / flight));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (hideOnArrival) DisableBall();
}

engine::Routine HoleFade::Fade() {
    // From the ball's own opacity, so a ball already used up does not light up again.
    const float from = ballAlpha_;
    const float fade = Constants::BallHoleFadeTime;
    for (float t = 0; t + kSlack < fade; t += engine::Time::deltaTime()) {
        SetBallAlpha(from * (1 - t / fade));
        co_await engine::NextFrame();
    }
    // The loop ends just short of the full time, so the last step to 0 is made here.
    SetBallAlpha(0);
}

// Moves the hole's own transform, which carries the ball along as its child. The FadeOut at the
// end stops motion_, which still refers to this routine, so that call has to stay the last step.
engine::Routine HoleFade::SplodeFlight() {
    const float flightTime =
        engine::Random::Fx().Range(MinRemainTimeAfterSplosion, MaxRemainTimeAfterSplosion);
    for (float elapsed = 0; elapsed <= flightTime;) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        transform().SetPosition(transform().position() + splodeVec * (dt * Constants::EballSplodeSpeed));
        elapsed += dt;
    }
    // The ball fades; the ring stays lying where it landed.
    FadeOut();
}

engine::Routine HoleFade::MoneyFlash() {
    // Without the shared colours both ends are emptyColor and the flash cannot be seen.
    const playerColours* colours = Refs::Ref ? Refs::Ref->_playerColours.get() : nullptr;
    const engine::Color calm = colours ? colours->EmptyHoles : emptyColor;
    const engine::Color warning = colours ? colours->NotEnoughMoney : emptyColor;
    const float fade = Constants::NotEnoughMoneyFadeTime;
    for (float t = 0; t < fade; t += engine::Time::deltaTime()) {
        // The blend is 0 at the start, 0.5 after a quarter of the time, 1 at half, and back toward
        // 0 at the end.
        SetRingColour(engine::Color::Lerp(calm, warning, engine::Mathf::PingPong(2 * t / fade, 1)));
        co_await engine::NextFrame();
    }
    SetRingColour(emptyColor);
}

void HoleFade::SetBallAlpha(float alpha) {
    // Remembered here because the ball offers no way to read its alpha; Fade starts from this
    // value.
    ballAlpha_ = alpha;
    if (staticEnergyBall* ball = Eball.get()) ball->SetAlpha(alpha);
}

void HoleFade::SetRingColour(const engine::Color& colour) {
    if (engine::SpriteRenderer* ring = Spren.get()) ring->color = colour;
}

engine::Vector3 HoleFade::AtHoleDepth(engine::Vector3 at) const {
    // Taking the hole's z keeps a flight level, whatever depth the other end has.
    at.z = transform().position().z;
    return at;
}
