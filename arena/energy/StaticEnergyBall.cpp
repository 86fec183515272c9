/*
 * Passes colour and fade on to the ball's renderer as material properties; Build links the two
 * through a handle, and the setters do nothing once the renderer is gone.
 */
#include "arena/energy/StaticEnergyBall.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"

void staticEnergyBall::Init(const engine::Color& col) {
    if (engine::MeshRenderer* ren = Ren.get()) ren->material.SetColor("_Color1", col);
}

void staticEnergyBall::SetAlpha(float alpha) {
    if (engine::MeshRenderer* ren = Ren.get()) ren->material.SetFloat("_fade", alpha);
}

void staticEnergyBall::Build(engine::GameObject& root) {
    auto* ren = root.AddComponent<engine::MeshRenderer>();
    ren->mesh = MeshName;
    auto* ball = root.AddComponent<staticEnergyBall>();
    ball->Ren = ren;
}
