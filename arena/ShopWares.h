#pragma once

// The ware of a shop as map records store it (Shop::ShopWareToThing turns it into a block kind).
enum class ShopWares : int {
    Wall = 0,
    Pgen = 1,
    Zaptor = 2,
    Barrier = 3,
    SuperBarrier = 4,
};
