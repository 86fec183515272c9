#include "arena/Shop.h"

#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/Infrastructure.h"

Things Shop::ShopWareToThing(ShopWares ware) {
    switch (ware) {
        case ShopWares::Pgen:
            return Things::Pgen;
        case ShopWares::Zaptor:
            return Things::Zaptor;
        case ShopWares::Barrier:
            return Things::WeakWall;
        case ShopWares::SuperBarrier:
            return Things::SuperWall;
        default:
            return Things::Wall;
    }
}

void Shop::Initialise(Infrastructure& infra, const ColourPalette& pal) {
    (void)pal;  // the price slot's colours; the block itself is tinted by its base
    Infra = &infra;
    Block* block = _Block.get();
    if (!block) return;
    block->SpawnArt(WhatISell);  // a shop block shows the block it sells
    if (BlockArt* art = block->_BlockArt.get()) art->SetFacing(Direction::Right);
}
