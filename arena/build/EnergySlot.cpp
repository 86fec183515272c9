/*
 * Shows a shop's price as a row of holes and plays purchases on it. Init or SetReceptacles has to
 * run first, since the display is empty until then and BoughtFrom and NotEnoughMoney do nothing
 * without it.
 */
#include "arena/build/EnergySlot.h"

#include "arena/Buyable.h"
#include "arena/receptacles/ReceptacleTemplates.h"
#include "arena/receptacles/Receptacles.h"
#include "core/Prefabs.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

void EnergySlot::Init(Things WhatISell, Direction facing, const ColourPalette& pal) {
    if (engine::SpriteRenderer* pipe = MyPipe.get()) pipe->color = pal.HighLightColour;
    SetReceptacles(Buyable::GetPrice(WhatISell), facing, pal);
}

void EnergySlot::SetReceptacles(int price, Direction facing, const ColourPalette& pal) {
    // The old display goes first, so a repeated call does not leave two under the slot.
    if (Receptacles* old = _Receptacles.get()) engine::Destroy(old->gameObject());
    _Receptacles =
        engine::Instantiate<Receptacles>(ReceptacleTemplates::Names().Receptacles, transform().position(),
                                         engine::Vector3::zero(), &transform());
    if (Receptacles* display = _Receptacles.get()) display->Init(price, facing, pal, false, true);
}

// A price of 3 gives three arrivals and then one BallsUsed, all within this call. It moves no
// money; the shop's account is charged by the caller.
void EnergySlot::BoughtFrom(int Price) {
    Receptacles* display = _Receptacles.get();
    if (!display) return;
    for (int ball = 0; ball < Price; ++ball) display->BallArrived(engine::Vector3::zero());
    display->BallsUsed();
}

void EnergySlot::NotEnoughMoney() {
    if (Receptacles* display = _Receptacles.get()) display->NotEnoughMoney();
}

// Read afresh on each call, so a destroyed bank point falls back to the slot's own position.
engine::Vector3 EnergySlot::EntryExitPosition() const {
    const engine::GameObject* at = BankEntryExitPos.get();
    return at ? at->transform().position() : transform().position();
}
