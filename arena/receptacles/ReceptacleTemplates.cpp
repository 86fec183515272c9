#include "arena/receptacles/ReceptacleTemplates.h"

#include <string>

#include "arena/receptacles/HoleFade.h"
#include "arena/receptacles/ReceptacleGroup.h"
#include "arena/receptacles/Receptacles.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Over block bodies, wear and health bars; balls one above.
constexpr int kRingOrder = 5;

// Hole sizes (the ring's sprite is one unit across at scale 1) and the price slot's column.
constexpr float kBankHoleSize = 0.17f;
constexpr float kShopHoleSize = 0.15f;
constexpr float kShopHoleStep = 0.16f;
constexpr float kTurretHoleSize = 0.13f;

void BuildHole(engine::GameObject& root) {
    auto* ring = root.AddComponent<engine::SpriteRenderer>();
    ring->sprite = "HoleRing";
    ring->sortingOrder = kRingOrder;
    root.AddComponent<HoleFade>()->Spren = ring;
}

// A hidden hole of the group at the local position; the group's set-up shows those in use.
HoleFade* AddHole(engine::GameObject& group, const engine::Vector3& at, float size) {
    auto* hole = engine::Instantiate<HoleFade>(ReceptacleTemplates::Hole, &group.transform());
    if (!hole) return nullptr;
    hole->transform().SetLocalPosition(at);
    hole->transform().SetLocalScale({size, size, 1});
    hole->gameObject()->SetActive(false);
    return hole;
}

// Five holes from the first position, step apart.
void BuildFiveHoles(engine::GameObject& root, const engine::Vector3& first, const engine::Vector3& step,
                    float size) {
    auto* group = root.AddComponent<ReceptacleGroup>();
    for (int k = 0; k < Constants::HolesPerGroup; ++k)
        group->Holes.emplace_back(AddHole(root, first + step * static_cast<float>(k), size));
    group->ExampleHole = group->Holes.front();
}

}  // namespace

void ReceptacleTemplates::Register() {
    const Prefabs& names = Names();
    engine::Templates::Register(Hole, BuildHole);
    engine::Templates::Register(names.Receptacles,
                                [](engine::GameObject& root) { root.AddComponent<Receptacles>(); });
    engine::Templates::Register(names.Holegroup, [](engine::GameObject& root) {
        BuildFiveHoles(root, {}, {kBankHoleSize, 0, 0}, kBankHoleSize);
    });
    // Top to bottom at the slot, beside the shop's counter.
    engine::Templates::Register(names.ShopHolegroup, [](engine::GameObject& root) {
        BuildFiveHoles(root, {0, 2 * kShopHoleStep, 0}, {0, -kShopHoleStep, 0}, kShopHoleSize);
    });
    engine::Templates::Register(names.ZaptorHolegroup, [](engine::GameObject& root) {
        auto* group = root.AddComponent<ReceptacleGroup>();
        group->ExampleHole = AddHole(root, {}, kTurretHoleSize);
    });
}

const Prefabs& ReceptacleTemplates::Names() {
    static const Prefabs defaults;
    const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    return prefabs ? *prefabs : defaults;
}
