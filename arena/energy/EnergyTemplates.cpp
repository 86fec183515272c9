/*
 * Connects template names to the functions that build their objects, and block kinds to the energy
 * role component they carry. Register fills the engine's template table, and BuildEnergyBall is
 * the one builder defined here; the others belong to their own types. AddRole works apart from the
 * table, on an object the caller already has.
 */
#include "arena/energy/EnergyTemplates.h"

#include "arena/energy/EballGlowScale.h"
#include "arena/energy/EnergyBall.h"
#include "arena/energy/EnergyLines.h"
#include "arena/energy/EnergyWell.h"
#include "arena/energy/GhostPgenGlow.h"
#include "arena/energy/Pgen.h"
#include "arena/energy/ReactorLook.h"
#include "arena/energy/ShopEnergon.h"
#include "arena/energy/StaticEnergyBall.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorTemplates.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

// Balls in flight pass over every block and its lines.
constexpr const char* BallLayer = "ontop";

// The EnergyBall component gets handles to its core, trail and halo here, so it need not look them
// up. All three renderers share BallLayer; one left off it would not be sorted with the rest of
// the ball.
void BuildEnergyBall(engine::GameObject& root) {
    auto* ball = root.AddComponent<EnergyBall>();
    auto* core = root.AddComponent<engine::MeshRenderer>();
    core->mesh = "EnergyBall";
    core->sortingLayerName = BallLayer;
    ball->Ball = core;
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->time = 0.15f;
    trail->startWidth = 0.12f;
    trail->sortingLayerName = BallLayer;
    ball->Tren = trail;
    // The halo sits on a child object with its own transform, so scaling the glow object leaves
    // the core and trail on the root unchanged.
    engine::GameObject* glow = engine::CreateGameObject("Glow", &root.transform());
    auto* halo = glow->AddComponent<engine::MeshRenderer>();
    halo->mesh = "BallGlow";
    halo->sortingLayerName = BallLayer;
    ball->Glew = halo;
    glow->AddComponent<EballGlowScale>()->Glow = glow;
}

}  // namespace

void EnergyTemplates::Register() {
    const Prefabs names;
    engine::Templates::Register(names.EnergyBall, BuildEnergyBall);
    engine::Templates::Register(names.PowerLines, EnergyLines::Build);
    engine::Templates::Register(names.StaticEnergyBall, staticEnergyBall::Build);
    engine::Templates::Register(ghostPgenGlow::TemplateName, ghostPgenGlow::Build);
    ReactorLook::Register();
}

// Adds the component that fits the kind and returns it as the common base; the turret's is left to
// ZaptorTemplates.
EnergyBlock* EnergyTemplates::AddRole(engine::GameObject& object, Things kind) {
    switch (kind) {
        case Things::Pgen:
            return object.AddComponent<Pgen>();
        case Things::BankEnergyConnection:
            return object.AddComponent<EnergyWell>();
        case Things::IndieShop:
            return object.AddComponent<ShopEnergon>();
        case Things::Zaptor:
            return ZaptorTemplates::AddTurretRole(object);
        default:
            // Any kind without a case above lands here, so a new kind with its own role needs its
            // own case.
            return object.AddComponent<EnergyBlock>();
    }
}
