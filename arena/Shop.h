#pragma once
// A cell where a player buys one kind of block and sells any held block back. A base shop pays and
// refunds through its base's stored energy; an independent shop (no base) stands in the energy
// network and pays by asking its grid's banks for energy balls, refunding by sending balls back.
// Its price slot shows the ware's price.

#include "arena/ShopWares.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class Block;
class EnergySlot;
class Infrastructure;

class Shop : public engine::Component {
public:
    Things WhatISell = Things::Wall;
    engine::Handle<Block> _Block;  // the shop block it sits on
    engine::Handle<EnergySlot> _EnergySlot;
    engine::Handle<Infrastructure> Infra;             // null for an independent shop
    engine::Vector3 holeScale{0.75f, 0.75f, 0.001f};  // an independent shop's price slot is smaller

    // Barrier sells WeakWall and SuperBarrier SuperWall; any other value sells Wall.
    static Things ShopWareToThing(ShopWares ware);
    // A base shop: binds it to its base and shows the ware on the shop block.
    void Initialise(Infrastructure& infra, const ColourPalette& pal);
    // dir is not used: the art and the price slot face Right.
    void SetShopArt(const ColourPalette& pal, Direction dir);
    // An independent shop, around its block's initialisation: the price slot before, the ware after.
    void CreateIndieHoles();
    void SetupIndependant();

    // Whether a local purchase can be paid; a refusal flashes the price slot (and a base's bank).
    bool CanIAffordThis();
    bool CanBuyFromBase(int cost);
    bool CanBuyFromIndie(int cost);
    void NotEnoughMoney();
    // Negative pays a purchase, positive refunds a sale.
    void Transact(int amount);
    void TransactIndie(int amount);
};
