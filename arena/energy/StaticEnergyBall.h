#pragma once
// A still energy ball: the glyph inside a reactor that grows toward its next emission, and the
// ball in each hole of a receptacle display. It carries a colour and a fade, nothing else.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class staticEnergyBall : public engine::Component {
public:
    // The mesh the "StaticEnergyBall" template draws the ball with.
    static constexpr const char* MeshName = "StaticEnergyBall";

    engine::Handle<engine::MeshRenderer> Ren;

    // The ball's colour ("_Color1").
    void Init(const engine::Color& col);
    // 0 transparent .. 1 opaque ("_fade").
    void SetAlpha(float alpha);

    // The "StaticEnergyBall" template: the ball and its renderer on one object.
    static void Build(engine::GameObject& root);
};
