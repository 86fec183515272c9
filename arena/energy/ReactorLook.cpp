/*
 * Builds the reactor's block art and registers the builder as the template for its prefab name.
 * The body comes from the shared block art templates; the symbol and the inner ball are then hung
 * under it as children, so they move with it. Colouring comes last, when the parts exist.
 */
#include "arena/energy/ReactorLook.h"

#include "arena/art/BlockArtTemplates.h"
#include "arena/energy/BallMaker.h"
#include "arena/energy/PgenArt.h"
#include "arena/energy/StaticEnergyBall.h"
#include "core/Prefabs.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

using engine::GameObject;

// Over the reactor's body and the connection lines crossing it.
constexpr int InnerOrder = 2;

void BuildInnerBall(GameObject& body, PgenArt& art) {
    // The maker sits on the art's own object because Pgen::Startup finds it with GetComponent on
    // the art.
    auto* maker = art.gameObject()->AddComponent<BallMaker>();
    maker->PgenInnerLight = &art;
    GameObject* parent = engine::CreateGameObject("InnerBall", &body.transform());
    parent->transform().SetLocalPosition({0, 0, BlockArt::forwardZ});
    maker->BallParent = parent;
    maker->SetStuff(0);
    // Without a ball the maker's Ball is left unset, and the rest of the look is still built.
    if (auto* ball =
            engine::Instantiate<staticEnergyBall>(staticEnergyBall::MeshName, &parent->transform())) {
        if (engine::MeshRenderer* ren = ball->Ren.get()) ren->sortingOrder = InnerOrder;
        maker->Ball = ball;
    }
    parent->SetActive(false);  // shown while the reactor produces
}

void BuildReactorLook(GameObject& root) {
    auto& art = *root.AddComponent<PgenArt>();
    GameObject& body = BlockArtTemplates::AddReactorLook(art);
    GameObject* symbol = engine::CreateGameObject("Symbol", &body.transform());
    symbol->transform().SetLocalPosition({0, 0, BlockArt::forwardZ});
    auto* mesh = symbol->AddComponent<engine::MeshRenderer>();
    mesh->mesh = "ReactorSymbol";
    mesh->sortingOrder = InnerOrder;
    art.Symbol = mesh;
    BuildInnerBall(body, art);
    // SetColour paints through art.Symbol, so run any earlier it would leave the symbol untinted.
    art.SetColour(art.Palette);
}

}  // namespace

void ReactorLook::Register() {
    engine::Templates::Register(Prefabs().BlockART_Pgen, BuildReactorLook);
}
