/*
 * Sells a ware and moves the energy for it along one of two routes, chosen by whether Infra is
 * set. Base shops are bound by Initialise and use the base's reserve; independent shops use the
 * grid that their block's Energon is in. CanIAffordThis is the check and Transact the payment, and
 * Transact does not repeat the check.
 */
#include "arena/Shop.h"

#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/Buyable.h"
#include "arena/EnergyBlock.h"
#include "arena/Infrastructure.h"
#include "arena/TeamsManager.h"
#include "arena/art/IndieShopArt.h"
#include "arena/build/BankNoMoneyFade.h"
#include "arena/build/EnergySlot.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/energy/ProsumerPaths.h"
#include "core/References.h"
#include "engine/Transform.h"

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
    Infra = &infra;
    Block* block = _Block.get();
    if (!block) return;
    // The art has to exist before SetFacing and SetShopArt, which both work on the block's current
    // art.
    block->SpawnArt(WhatISell);  // a shop block shows the block it sells
    if (BlockArt* art = block->_BlockArt.get()) art->SetFacing(Direction::Right);
    SetShopArt(pal, Direction::Right);
}

void Shop::SetShopArt(const ColourPalette& pal, Direction dir) {
    (void)dir;
    if (EnergySlot* slot = _EnergySlot.get()) slot->Init(WhatISell, Direction::Right, pal);
    Block* block = _Block.get();
    BlockArt* art = block ? block->_BlockArt.get() : nullptr;
    if (!art) return;
    art->SetShop(false);
    // The factor applies to the current scale, so it compounds: a second call on the same art
    // would take 1 to 0.87 and then to about 0.76.
    engine::Transform& t = art->transform();
    const engine::Vector3 scale = t.localScale();
    t.SetLocalScale({scale.x * 0.87f, scale.y * 0.87f, scale.z});
}

void Shop::CreateIndieHoles() {
    EnergySlot* slot = _EnergySlot.get();
    const Block* block = _Block.get();
    if (!slot || !block) return;
    // The shop was just tinted in its team's colour; the slot takes the same palette.
    const ColourPalette pal = Refs::Ref ? Refs::Ref->Teams().GetTeamColour(block->TeamNum) : ColourPalette{};
    engine::Transform& t = slot->transform();
    // The slot sits in the counter's holes and follows the art from then on.
    const auto* art = dynamic_cast<const IndieShopArt*>(block->_BlockArt.get());
    // Art of another kind, or art without a HolesPos, leaves the slot where it was.
    if (engine::GameObject* holes = art ? art->HolesPos.get() : nullptr) {
        t.SetParent(&holes->transform(), false);
        t.SetLocalPosition({0, 0, 0});
    }
    slot->Init(WhatISell, Direction::Right, pal);
    // Scaled after Init, relative to the size the slot then has: a width of 1 becomes 0.75.
    const engine::Vector3 scale = t.localScale();
    t.SetLocalScale({scale.x * holeScale.x, scale.y * holeScale.y, scale.z * holeScale.z});
}

void Shop::SetupIndependant() {
    const Block* block = _Block.get();
    if (BlockArt* art = block ? block->_BlockArt.get() : nullptr) art->SetWare(WhatISell);
}

bool Shop::CanIAffordThis() {
    const int cost = Buyable::GetPrice(WhatISell);
    // The base is tested first, so a shop bound to one never draws on a grid, even if its block
    // has an energy role.
    if (Infra) return CanBuyFromBase(cost);
    const Block* block = _Block.get();
    if (block && block->Energon) return CanBuyFromIndie(cost);
    return false;  // a shop with neither a base nor an energy role never sells
}

bool Shop::CanBuyFromBase(int cost) {
    // A reserve equal to the price is enough: 5 stored buys a ware costing 5 and leaves 0.
    if (Infra->EnergyReserve >= cost) return true;
    NotEnoughMoney();
    return false;
}

bool Shop::CanBuyFromIndie(int cost) {
    // Dereferences the block and its Energon unchecked; CanIAffordThis has tested both, and
    // another caller must do the same.
    const EnergyGrid* grid = _Block->Energon->EGridImIn;
    if (grid && grid->GetTotalBankedEnergy() >= cost) return true;
    if (EnergySlot* slot = _EnergySlot.get()) slot->NotEnoughMoney();
    return false;
}

void Shop::NotEnoughMoney() {
    if (Infrastructure* base = Infra.get())
        if (BankNoMoneyFade* glow = base->NoMoney.get()) glow->NotEnoughMoney();
    if (EnergySlot* slot = _EnergySlot.get()) slot->NotEnoughMoney();
}

void Shop::Transact(int amount) {
    if (Infrastructure* base = Infra.get()) {
        const EnergySlot* slot = _EnergySlot.get();
        // The energy is shown travelling to or from the price slot, or the shop itself when it has
        // no slot. A refund to a base is kept only up to its MaxEnergy.
        base->AlterEnergyAmount(amount, slot ? slot->EntryExitPosition() : transform().position());
        return;
    }
    const Block* block = _Block.get();
    if (block && block->Energon) TransactIndie(amount);
}

void Shop::TransactIndie(int amount) {
    Block* block = _Block.get();
    EnergyGrid* grid = block && block->Energon ? block->Energon->EGridImIn : nullptr;
    if (!grid) return;
    // The sign selects the direction and the ball count is positive either way: -5 requests 5
    // balls from the banks, 5 sends 5 back, and 0 does nothing.
    if (amount < 0) ProsumerPaths::ShopRequestEnergyBallsFromBank(*block, -amount, *grid);
    if (amount > 0) ProsumerPaths::BankEnergyBalls(*block, amount, *grid);
}
