#pragma once
// One hole of a receptacle display: a ring and, when full, a still energy ball in it. The ball flies
// in and out, fades when used, and the whole hole flies off when its display bursts; its ball
// fades where it lands and its ring stays lying there. The ring flashes
// when a buyer cannot pay; that flash runs alongside whatever else the hole is doing.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

class staticEnergyBall;

class HoleFade : public engine::Component {
public:
    static constexpr float MinRemainTimeAfterSplosion = 0.6f;
    static constexpr float MaxRemainTimeAfterSplosion = 2.0f;
    // The ball draws just above its ring.
    static constexpr int BallOrderAboveRing = 1;

    engine::Handle<engine::SpriteRenderer> Spren;  // the ring
    engine::Handle<staticEnergyBall> Eball;        // made by Init
    engine::Color fullColor;
    engine::Color emptyColor;
    engine::Vector3 splodeVec;

    // Stores the colours, hides the ring unless ShowHole, and makes the ball, transparent.
    void Init(const engine::Color& fulcol, const engine::Color& emptycol, bool ShowHole);
    // Shows the ball, flying in from fillfrompos; the zero vector shows it at the hole at once.
    void Fill(const engine::Vector3& fillfrompos);
    // Hides the ball, flying out to emptytopos first; the zero vector hides it at once.
    void Empty(const engine::Vector3& emptytopos);
    // The ball fades away at the hole over the fade time and stays there, transparent.
    void FadeOut();
    // The hole flies off in a random direction for a random time, then its ball fades out where it
    // landed; the ring stays.
    void Splode();
    // The ring flashes to the warning colour and back.
    void NotEnoughMoney();
    void DisableBall();
    // Stops the flights, fades and flashes; the ring goes back to its empty colour.
    void StopCorountines();

    float BallAlpha() const;
    bool BallShown() const;

private:
    engine::Routine Lerp(engine::Vector3 from, engine::Vector3 to, bool hideOnArrival);
    engine::Routine Fade();
    engine::Routine SplodeFlight();
    engine::Routine MoneyFlash();
    void SetBallAlpha(float alpha);
    void SetRingColour(const engine::Color& colour);
    engine::Vector3 AtHoleDepth(engine::Vector3 at) const;

    engine::RoutineRef motion_;
    engine::RoutineRef flash_;
    float ballAlpha_ = 0;
};
