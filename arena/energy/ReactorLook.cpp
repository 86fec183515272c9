#include "arena/energy/ReactorLook.h"

#include "arena/art/Shake.h"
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

engine::TemplateFactory& PlainLook() {
    static engine::TemplateFactory plain;
    return plain;
}

// The plain look wires its parts into an art of its own; the reactor's art takes them over.
void TakeOver(PgenArt& art, const BlockArt& plain) {
    art.BaseColorMeshes = plain.BaseColorMeshes;
    art.Shaker = plain.Shaker;
    art.HealthBar = plain.HealthBar;
    art.DamageMesh = plain.DamageMesh;
    art.GreyBase = plain.GreyBase;
    art.GreyBaseLR = plain.GreyBaseLR;
    art.GreyBaseLRMany = plain.GreyBaseLRMany;
    art.GreyBaseUp = plain.GreyBaseUp;
    art.GreyBaseDown = plain.GreyBaseDown;
    art.Palette = plain.Palette;
}

// Builds the plain look on a child and returns the part that shakes, where the reactor's own
// parts go (the root when there is no plain look).
GameObject& AddPlainLook(PgenArt& art) {
    GameObject& root = *art.gameObject();
    if (!PlainLook()) return root;
    GameObject& plain = *engine::CreateGameObject("Plain", &root.transform());
    PlainLook()(plain);
    BlockArt* look = plain.GetComponent<BlockArt>();
    if (!look) return root;
    TakeOver(art, *look);
    engine::Destroy(look);
    Shake* shaker = art.Shaker.get();
    return shaker ? *shaker->gameObject() : root;
}

void BuildInnerBall(GameObject& body, PgenArt& art) {
    auto* maker = art.gameObject()->AddComponent<BallMaker>();
    maker->PgenInnerLight = &art;
    GameObject* parent = engine::CreateGameObject("InnerBall", &body.transform());
    parent->transform().SetLocalPosition({0, 0, BlockArt::forwardZ});
    maker->BallParent = parent;
    maker->SetStuff(0);
    if (auto* ball =
            engine::Instantiate<staticEnergyBall>(staticEnergyBall::MeshName, &parent->transform())) {
        if (engine::MeshRenderer* ren = ball->Ren.get()) ren->sortingOrder = InnerOrder;
        maker->Ball = ball;
    }
    parent->SetActive(false);  // shown while the reactor produces
}

void BuildReactorLook(GameObject& root) {
    auto& art = *root.AddComponent<PgenArt>();
    GameObject& body = AddPlainLook(art);
    GameObject* symbol = engine::CreateGameObject("Symbol", &body.transform());
    symbol->transform().SetLocalPosition({0, 0, BlockArt::forwardZ});
    auto* mesh = symbol->AddComponent<engine::MeshRenderer>();
    mesh->mesh = "ReactorSymbol";
    mesh->sortingOrder = InnerOrder;
    art.Symbol = mesh;
    BuildInnerBall(body, art);
    art.SetColour(art.Palette);
}

}  // namespace

void ReactorLook::Register() {
    const std::string name = Prefabs().BlockART_Pgen;
    using Factory = void (*)(GameObject&);
    const engine::TemplateFactory* current = engine::Templates::Find(name);
    const Factory* built = current ? current->target<Factory>() : nullptr;
    if (current && !(built && *built == BuildReactorLook)) PlainLook() = *current;
    engine::Templates::Register(name, BuildReactorLook);
}
