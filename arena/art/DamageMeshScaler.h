#pragma once
// The wear of a damaged block: parts shown only once it has lost hit points, and a part whose
// height follows the hit points left.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class DamageMeshScaler : public engine::Component {
public:
    engine::Handle<engine::GameObject> DamageParent;              // scaled in y by the ratio; may be empty
    std::vector<engine::Handle<engine::GameObject>> DamageStuff;  // hidden at full health
    bool damageon = false;

    // Remaining over starting hit points; above 1 or not a number counts as 1, below 0 as 0.
    void SetDamage(float hpleftratio);
};
