#pragma once
// Smaller pieces of beam art that templates carry: a line whose texture pans along it, a line
// whose width wobbles, an earlier hit effect of clouds and sparks, and two markers.

#include <vector>

#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/RendererEffects.h"
#include "engine/RendererLines.h"
#include "engine/Routine.h"

class FadeThingInOut;

// Pans a line renderer's texture: across at Panrate.x, and up at Panrate.y (wrapping), or with
// PingPong swinging between MinY and MaxY.
class PanZaptorTex : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the drawing reads the texture offset

    engine::Handle<engine::LineRenderer> Lren;
    float texXScale = 7;
    engine::Vector2 Panrate;
    bool PingPong = false;
    float MinY = 0;
    float MaxY = 0;
    float ypan = 0;
    float length = 1;

    // length becomes the line's first span across x; its texture repeats once every texXScale.
    void SetLength();

protected:
    void Update() override;
};

// Wobbles a line renderer's width about the width it was given; only where the world is drawn.
class ZaptorWobble : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> Lren;
    float Magnitude = 0;
    float Speed = 0;
    float halfmag = 0;

    void Go(float width);
    void Stop();

private:
    engine::Routine Wobbling(float width);
    engine::RoutineRef wobble_;
};

// The earlier hit effect: clouds in the palette, sparks over everything, sized by the beam's strength.
class ZaptorHitEffect : public engine::Component {
public:
    static constexpr const char* TemplateName = "ZaptorHitEffect";

    engine::Handle<engine::ParticleSystem> Sparks;
    std::vector<engine::Handle<engine::SpriteRenderer>> HighlightClouds, BodyClouds;
    engine::Handle<FadeThingInOut> Fader;

    void Init(const ColourPalette& palette, DamageType dam);
    // The sparks stop and the effect fades away, then goes.
    void Done();

    // The size of the effect for a strength.
    static float ScaleFor(DamageType dam);
};

// A marker of the biggest beams; it has no behaviour.
class MassiveZaptor : public engine::Component {};

// Counts how long its ball has flared.
class BeamBallFlare : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // nothing reads the count but the drawing's tools

    float elapsedTime = 0;

protected:
    void Update() override;
};
