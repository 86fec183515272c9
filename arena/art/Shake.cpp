/*
 * Displaces an object at random about a rest position in two ways. DoShake turns hit points and
 * damage into a radius, moves the object locally and marks the frame; LateUpdate clears the mark,
 * and the first frame without one returns the object to rest. Tremble runs a routine about the
 * world position that Start stored.
 */
#include "arena/art/Shake.h"

#include <cmath>

#include "arena/art/DamageNoise.h"
#include "core/Constants.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void Shake::TrembleCamera() {
    if (Shake* camera = CameraTrembler.get()) camera->Tremble();
}

void Shake::Start() {
    OrigPositon = transform().position();
}

void Shake::DoShake(float HP, float damage, float mult, int teamnum) {
    shaking = true;
    reset = false;
    const float magnitude = CalculateIntensity(CalculateTimeLeftToLive(HP, damage));
    ActualShake(magnitude * mult);
    DamageNoise::Damaged(magnitude, mult, teamnum);
}

void Shake::ActualShake(float magnitude) {
    const engine::Vector3 v = GetShakeVec(magnitude);
    // With HP and damage both 0 the time left is 0 / 0, which passes both range checks in
    // CalculateIntensity and arrives here as NaN; the object then stays where it is.
    if (std::isnan(v.x) || std::isnan(v.y)) return;
    engine::Transform& t = transform();
    t.SetLocalPosition({v.x, v.y, t.localPosition().z});
}

float Shake::CalculateTimeLeftToLive(float HP, float dam) {
    // 100 hit points at 2 damage in a frame of 0.02 s is 100 damage a second, so 1 second is left.
    return HP / (dam / engine::Time::deltaTime());
}

float Shake::CalculateIntensity(float timeleft) {
    const float calm = Constants::ShakeMinRadius, hard = Constants::ShakeMaxRadius;
    const float longest = Constants::TimeLeftMinShakeRadius, shortest = Constants::TimeLeftMaxShakeRadius;
    if (timeleft > longest) return calm;
    if (timeleft < shortest) return hard;
    // With times of 0.5 and 3 seconds and radii of 0.05 and 0.01, 1.75 seconds is halfway and
    // gives 0.03.
    return hard + (calm - hard) * (timeleft - shortest) / (longest - shortest);
}

engine::Vector3 Shake::GetShakeVec(float magnitude) {
    const float angle = engine::Random::Fx().Range(0.0f, 2 * engine::Mathf::PI);
    return {std::cos(angle) * magnitude, std::sin(angle) * magnitude, 0};
}

void Shake::LateUpdate() {
    if (AlwaysShake) {
        ActualShake(Magnitude);
    } else if (!shaking && !reset) {
        engine::Transform& t = transform();
        t.SetLocalPosition({0, 0, t.localPosition().z});
        reset = true;
    }
    shaking = false;
}

void Shake::Tremble() {
    // Two tremble routines at once would overwrite each other's position every frame.
    StopRoutine(tremble_);
    tremble_ = StartRoutine(TrembleCo());
}

engine::Routine Shake::TrembleCo() {
    for (float e = 0; e < Constants::TrembleTime;) {
        // Time advances before the curve is read, so the last step may pass the end and is clamped
        // to 1.
        e += engine::Time::deltaTime();
        const float strength = Curve ? Curve(engine::Mathf::Clamp01(e / Constants::TrembleTime)) : 0.0f;
        const engine::Vector3 v = GetShakeVec(strength * Constants::CamShakeMaxRadius);
        transform().SetPosition(OrigPositon + v);
        if (ControlChromAb* split = ChromAb.get()) split->SetChromAb(v);
        co_await engine::NextFrame();
    }
    transform().SetPosition(OrigPositon);
    if (ControlChromAb* split = ChromAb.get()) split->SetChromAb({0, 0, 0});
}
