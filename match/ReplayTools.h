#pragma once
// The shop cell a replayed purchase or sale goes to. Records made before shop cells were recorded
// carry none (read as (0, 0)); those, and records whose cell was never set, are sent to the shop
// of the actor's team base that sells the kind.

#include "core/Coord.h"
#include "core/Things.h"

class RecordedActionBuy;
class RecordedActionSell;

struct ReplayTools {
    ReplayTools() = delete;

    static Coord SortOutMyShoppos(const RecordedActionBuy& buy);
    static Coord SortOutMyShoppos(const RecordedActionSell& sell);
    static Coord SortOutShoppos(Coord Shoppos, bool afterV20, int playernum, Things bought);
    // The cell of the shop selling that kind (Nothing asks for the wall shop) at the base of the
    // player's team; Coord::Null when there is none.
    static Coord GetShopCoord(int PlayerNum, Things ThingBought);
};
