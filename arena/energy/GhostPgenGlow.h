#pragma once
// The soft pulse of a reactor's ghost: its sprite's alpha swings between minAlpha and maxAlpha
// with the scene's scaled time, a full swing every 2 / Speed seconds.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class ghostPgenGlow : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the drawing reads the glow

    float Speed = 1;
    engine::Handle<engine::SpriteRenderer> Ren;
    float maxAlpha = 0.7f;
    float minAlpha = 0.25f;

    // The ghost of a reactor: its shape in white, under the blocks, pulsing.
    static constexpr const char* TemplateName = "GhostPgen";
    static void Build(engine::GameObject& root);

protected:
    void Update() override;
};
