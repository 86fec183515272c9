#pragma once
// A cell where a player buys one kind of block and sells any held block back. A base shop pays and
// refunds through its base's stored energy; an independent shop (no base) through its energy grid.

#include "arena/ShopWares.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Block;
class Infrastructure;

class Shop : public engine::Component {
public:
    Things WhatISell = Things::Wall;
    engine::Handle<Block> _Block;          // the shop block it sits on
    engine::Handle<Infrastructure> Infra;  // null for an independent shop

    // Barrier sells WeakWall and SuperBarrier SuperWall; any other value sells Wall.
    static Things ShopWareToThing(ShopWares ware);
    // A base shop: binds it to its base and shows the ware on the shop block.
    void Initialise(Infrastructure& infra, const ColourPalette& pal);
};
