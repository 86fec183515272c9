#pragma once
// A shop's price slot: a hole display with one hole per unit of the ware's price, which fills and
// empties when a block is bought and flashes when money is short. An energy role that takes part
// in no energy contract.

#include "arena/EnergyBlock.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class Receptacles;

class EnergySlot : public EnergyBlock {
public:
    engine::Handle<Receptacles> _Receptacles;       // the hole display, made by SetReceptacles
    engine::Handle<engine::SpriteRenderer> MyPipe;  // the short pipe drawn at the slot, if any
    // Where balls leave and enter for a base shop's purchases and sales; the slot itself without one.
    engine::Handle<engine::GameObject> BankEntryExitPos;

    // Lays the display out for the ware's price, in the palette; the pipe takes its highlight.
    void Init(Things WhatISell, Direction facing, const ColourPalette& pal);
    // A new display of price holes in place of any earlier one.
    void SetReceptacles(int price, Direction facing, const ColourPalette& pal);
    // Price balls arrive in the display and are used up.
    void BoughtFrom(int Price);
    void NotEnoughMoney();
    engine::Vector3 EntryExitPosition() const;

protected:
    void Awake() override {}  // a price slot draws no connection lines
};
