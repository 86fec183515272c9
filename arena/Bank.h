#pragma once
// A base's bank display: the stored energy shown as balls in seven rows of five holes, filled ball
// by ball at the start and moved toward each new amount. After the bank bursts it ignores changes.

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class Receptacles;

class Bank : public engine::Component {
public:
    static constexpr float FillUpBallInterval = 0.03f;
    static constexpr int Rows = 7;

    engine::Handle<Receptacles> _Receptacles;  // the holes; the bank stands on the first one
    // Local markers: the top row's first hole and the bottom row's last hole.
    engine::Handle<engine::GameObject> TopofHoles;
    engine::Handle<engine::GameObject> RightMostHole;
    bool dead = false;

    // Lays the display out in the palette and fills it with the starting amount.
    void Init(int startingAmount, const ColourPalette& pal);
    // One ball arrives per 0.03 s until amount balls have come.
    engine::Routine FillUp(int amount);
    // Shows targetamount balls, the difference flying to or from tofrom; ignored once dead.
    void ChangeEnergy(int amount, int targetamount, const engine::Vector3& tofrom);
    // The holes burst; once.
    void Die();
};
