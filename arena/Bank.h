#pragma once
// A base's bank display: the stored energy shown as balls, filled ball by ball at the start and
// moved toward each new amount. After the bank bursts it ignores changes.

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class Bank : public engine::Component {
public:
    static constexpr float FillUpBallInterval = 0.03f;

    bool dead = false;
    int ShownEnergy = 0;  // balls the display holds
    ColourPalette Palette;

    // Lays the display out in the palette and fills it with the starting amount.
    void Init(int startingAmount, const ColourPalette& pal);
    // One ball arrives per 0.03 s until amount balls have come.
    engine::Routine FillUp(int amount);
    // Shows targetamount balls, the difference flying to or from tofrom; ignored once dead.
    void ChangeEnergy(int amount, int targetamount, const engine::Vector3& tofrom);
    void Die();
};
