/*
 * Turns a health ratio into which wear parts show and how tall one part stands.
 */
#include "arena/art/DamageMeshScaler.h"

#include "engine/Mathf.h"

void DamageMeshScaler::SetDamage(float hpleftratio) {
    const float ratio = hpleftratio <= 1 ? engine::Mathf::Clamp01(hpleftratio) : 1.0f;  // NaN fails <=
    const bool damaged = ratio < 1;
    // Parts switch only when the state flips, so they must start hidden to match damageon.
    if (damaged != damageon) {
        damageon = damaged;
        for (const auto& part : DamageStuff)
            if (engine::GameObject* object = part.get()) object->SetActive(damaged);
    }
    if (engine::GameObject* parent = DamageParent.get()) {
        engine::Transform& t = parent->transform();
        const engine::Vector3 scale = t.localScale();
        t.SetLocalScale({scale.x, ratio, scale.z});
    }
}
