#pragma once
// Marks a block template as something a shop sells, and holds the price table in stored energy.

#include "core/Things.h"
#include "engine/Component.h"

class Buyable : public engine::Component {
public:
    Things WhatmAmI = Things::Wall;

    int Price() const { return GetPrice(WhatmAmI); }
    // Prices are fixed by kind: nothing is stored and the table price is returned.
    int SetPrice(int price) const;

    static int GetPrice(Things whatami);
};
