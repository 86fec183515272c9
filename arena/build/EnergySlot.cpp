#include "arena/build/EnergySlot.h"

#include "arena/Buyable.h"
#include "engine/Transform.h"

void EnergySlot::Init(Things WhatISell, Direction facing, const ColourPalette& pal) {
    if (engine::SpriteRenderer* pipe = MyPipe.get()) pipe->color = pal.HighLightColour;
    SetReceptacles(Buyable::GetPrice(WhatISell), facing, pal);
}

void EnergySlot::SetReceptacles(int price, Direction facing, const ColourPalette& pal) {
    Holes = price;
    HolesFacing = facing;
    Palette = pal;
}

void EnergySlot::BoughtFrom(int Price) {
    BallsUsed += Price;
}

void EnergySlot::NotEnoughMoney() {
    ++NoMoneyFlashes;
}

engine::Vector3 EnergySlot::EntryExitPosition() const {
    const engine::GameObject* at = BankEntryExitPos.get();
    return at ? at->transform().position() : transform().position();
}
