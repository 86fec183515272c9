/*
 * Assembles objects in code and wires their handles, so that the behaviour classes find their
 * parts. The cursor is registered as a factory and built when its template is instantiated, while
 * the two Add functions build at once onto a shop or a bank that already exists.
 */
#include "arena/build/BuildTemplates.h"

#include "arena/Block.h"
#include "arena/Infrastructure.h"
#include "arena/Shop.h"
#include "arena/build/BankNoMoneyFade.h"
#include "arena/build/Build.h"
#include "arena/build/EnergySlot.h"
#include "core/Prefabs.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

// Fills the root it is given. Build::EnableReticle later switches the reticle component but the
// beam's whole object, hence the beam's own child object.
void BuildCursor(engine::GameObject& root) {
    auto* cursor = root.AddComponent<Build>();
    auto* reticle = root.AddComponent<engine::SpriteRenderer>();
    reticle->sprite = "Reticle";
    cursor->Reticle = reticle;
    engine::GameObject* beam = engine::CreateGameObject("TractorBeam", &root.transform());
    auto* mesh = beam->AddComponent<engine::MeshRenderer>();
    mesh->mesh = "TractorBeam";
    cursor->TractorBeam = mesh;
    beam->SetActive(false);  // shown only while carrying
}

}  // namespace

void BuildTemplates::Register() {
    engine::Templates::Register(Prefabs().Cursor, BuildCursor);
}

// Links both ways: the slot learns its bank point, and the shop gets the handle through which
// Build::ActualBuy shows a payment.
EnergySlot& BuildTemplates::AddPriceSlot(Shop& shop, const engine::Vector3& at,
                                         engine::GameObject* bankEntryExit) {
    engine::GameObject* object = engine::CreateGameObject("PriceSlot", &shop.transform());
    object->transform().SetLocalPosition(at);
    auto* slot = object->AddComponent<EnergySlot>();
    slot->BankEntryExitPos = bankEntryExit;
    shop._EnergySlot = slot;
    return *slot;
}

// The glow component and its mesh share the bank's object; the base reaches the glow through
// NoMoney.
BankNoMoneyFade& BuildTemplates::AddNoMoneyGlow(Infrastructure& infra, engine::GameObject& bank) {
    auto* glow = bank.AddComponent<BankNoMoneyFade>();
    auto* mesh = bank.AddComponent<engine::MeshRenderer>();
    mesh->mesh = "BankNoMoneyGlow";
    mesh->sortingOrder = 4;  // over the base's walls, under the bank's holes
    mesh->material.SetColor(BankNoMoneyFade::ColourProperty, engine::Color::black());  // black shows nothing
    glow->Mren = mesh;
    infra.NoMoney = glow;
    return *glow;
}
