/*
 * Resolves the shop cell for a recorded purchase or sale: a usable recorded cell is kept, and
 * otherwise the shop is looked up at the actor's team base. Both overloads feed SortOutShoppos,
 * which falls back on GetShopCoord.
 */
#include "match/ReplayTools.h"

#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/Infrastructure.h"
#include "arena/Shop.h"
#include "core/References.h"
#include "match/RecordedAction.h"

Coord ReplayTools::SortOutMyShoppos(const RecordedActionBuy& buy) {
    return SortOutShoppos(buy.Shoppos, buy.Postv20, buy.PlayerNum, buy.ThingBought);
}

Coord ReplayTools::SortOutMyShoppos(const RecordedActionSell& sell) {
    return SortOutShoppos(sell.Shoppos, sell.Postv20, sell.PlayerNum, Things::Nothing);
}

Coord ReplayTools::SortOutShoppos(Coord Shoppos, bool afterV20, int playernum, Things bought) {
    if (Shoppos == Coord::Null) return GetShopCoord(playernum, bought);
    if (afterV20 || Shoppos != Coord::Zero) return Shoppos;
    // In an older record (0, 0) can mean a missing cell or a real shop at the origin, so it is
    // kept only if a shop selling this kind stands there.
    const Block* there = Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(Coord::Zero) : nullptr;
    if (there && there->WhatAmI == Things::Shop && there->_Shop && there->_Shop->WhatISell == bought)
        return Coord::Zero;
    return GetShopCoord(playernum, bought);
}

Coord ReplayTools::GetShopCoord(int PlayerNum, Things ThingBought) {
    // Without an arena there is no base to search, and the caller gets Coord::Null.
    if (!Refs::Ref || !BaseManager::Instance) return Coord::Null;
    const int team = Refs::Ref->_SolidsGrid.TeamNumFromPlayerNum(PlayerNum);
    const Infrastructure* base = BaseManager::Instance->GetABaseOfThisTeam(team);
    const Block* shop =
        base ? base->getShop(ThingBought == Things::Nothing ? Things::Wall : ThingBought) : nullptr;
    return shop ? shop->Position : Coord::Null;
}
