/*
 * Spreads a line ring over time and then removes its object. Start sets the point count, runs the
 * widening where visuals are shown and schedules the removal in either case, so the object goes
 * even without a line.
 */
#include "arena/art/ExpandingCircle.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

void ExpandingCircleLren::Awake() {
    // Invoke asks for the method by this name, so it is registered before Start runs.
    RegisterMethod("DestroyMe", &ExpandingCircleLren::DestroyMe);
}

void ExpandingCircleLren::Start() {
    if (engine::LineRenderer* line = lren.get()) {
        line->SetPositionCount(verts - 1);
        // Where nothing is drawn the ring only waits to go.
        if (VisualsShown()) StartRoutine(Expand());
    }
    Invoke("DestroyMe", DestroyTime);
}

void ExpandingCircleLren::DestroyMe() {
    engine::Destroy(gameObject());
}

void ExpandingCircleLren::UpdateLineCircle(float radius) {
    engine::LineRenderer* line = lren.get();
    if (!line || verts < 2) return;
    for (int k = 0; k < verts - 1; ++k) {
        // With verts 18 this gives 17 points about 21.2 degrees apart; k = 0 lies at the top, and
        // the starting point is not repeated.
        const float theta = static_cast<float>(k) / static_cast<float>(verts - 1) * circ;
        line->SetPosition(k, {std::sin(theta) * radius, std::cos(theta) * radius, 0});
    }
}

engine::Routine ExpandingCircleLren::Expand() {
    for (float e = 0; e < ExpandTime; e += engine::Time::deltaTime()) {
        const float share = e / ExpandTime;
        UpdateLineCircle(startRadius + (endRadius - startRadius) * share);
        if (engine::LineRenderer* line = lren.get()) line->widthMultiplier = startWidth + (endWidth - startWidth) * share;
        co_await engine::NextFrame();
    }
    // The loop ends before share reaches 1, so the ring is hidden here in case DestroyTime
    // outlasts ExpandTime.
    if (engine::LineRenderer* line = lren.get()) line->SetEnabled(false);
}

void ExpandingRing::Init(engine::Color col) {
    if (engine::SpriteRenderer* sprite = Spren.get()) sprite->color = col;
}
