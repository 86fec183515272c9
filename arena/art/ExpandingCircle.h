#pragma once
// Rings that spread out from where they are made: a line circle that widens from startRadius to
// endRadius while thinning from startWidth to endWidth, and a ring sprite in a colour.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"
#include "engine/Routine.h"

class ExpandingCircleLren : public engine::Component {
public:
    static constexpr float circ = 2 * engine::Mathf::PI;

    engine::Handle<engine::LineRenderer> lren;
    int verts = 18;  // the circle has verts - 1 points, the last joining the first
    float startRadius = 1;
    float endRadius = 12;
    float startWidth = 1;
    float endWidth = 0;
    float ExpandTime = 0.8f;
    float DestroyTime = 0.8f;

    void DestroyMe();
    // Points k = 0 .. verts - 2 from the top, clockwise.
    void UpdateLineCircle(float radius);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Expand();
};

class ExpandingRing : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Spren;

    void Init(engine::Color col);
};
