// What each record does when a replay enacts it: the remote entry a peer's message of the same
// action would use, for the arena player named by the record. A record naming a player the arena
// does not have is skipped with a log line.

#include <string>

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/References.h"
#include "core/UniqueBlockID.h"
#include "engine/Log.h"
#include "match/Move.h"
#include "match/PlayBack.h"
#include "match/Player.h"
#include "match/RecordedAction.h"
#include "match/ReplayTools.h"

namespace {

// Null, with a warning, both for a number the arena does not know and when there is no arena
// registry at all; what is the noun for the log line.
Player* Actor(const RecordedAction& action, const char* what) {
    Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(action.PlayerNum) : nullptr;
    if (!player) {
        engine::Log::Warning(std::string("Replay: skipped a ") + what + " of player " +
                             std::to_string(action.PlayerNum) + ", who is not in this arena");
    }
    return player;
}

// A player without a _Move gives null silently; only a missing player is logged, by Actor.
Move* MoveOf(const RecordedAction& action, const char* what) {
    Player* player = Actor(action, what);
    return player ? player->_Move.get() : nullptr;
}

// The warning here covers a player who exists without a cursor. A missing player was already
// logged by Actor, so one skipped record leaves one line.
Build* CursorOf(const RecordedAction& action, const char* what) {
    Player* player = Actor(action, what);
    Build* cursor = player ? player->_Build.get() : nullptr;
    if (player && !cursor)
        engine::Log::Warning(std::string("Replay: skipped a ") + what + ": no build cursor yet");
    return cursor;
}

// Null without an arena registry, so callers test it unless they already know that the registry
// exists.
ThingGrid* Solids() {
    return Refs::Ref ? &Refs::Ref->_SolidsGrid : nullptr;
}

}  // namespace

void RecordedActionTurn::EnactMe() {
    if (Move* move = MoveOf(*this, "turn")) move->RemoteTurn(dir);
}

void RecordedActionMove::EnactMe() {
    if (Move* move = MoveOf(*this, "move")) move->RemoteMove(Position);
}

void RecordedActionBuy::EnactMe() {
    Build* cursor = CursorOf(*this, "purchase");
    // A cursor also means that Actor found the player, which is why the lookup for the sound below
    // is used without a null test.
    if (!cursor) return;
    // The repaired cell is written back into the record, so enacting it again starts from that
    // cell.
    Shoppos = ReplayTools::SortOutMyShoppos(*this);
    // PlayerSounds::Assign loads the Sell source with the "buy" clip, hence Sell for a purchase
    // and Buy for a sale.
    if (!PlayBack::noSFX) Actor(*this, "purchase")->PlaySound(PlayerSound::Sell);
    cursor->BuyIn(ThingBought, Shoppos);
}

void RecordedActionSell::EnactMe() {
    Build* cursor = CursorOf(*this, "sale");
    if (!cursor) return;
    Shoppos = ReplayTools::SortOutMyShoppos(*this);
    if (!PlayBack::noSFX) Actor(*this, "sale")->PlaySound(PlayerSound::Buy);
    cursor->SellIn(Shoppos);
}

void RecordedActionPlace::EnactMe() {
    // The block's ID pairs the owner's number with the number of the action now playing.
    if (Build* cursor = CursorOf(*this, "placement"))
        cursor->PlaceIn(pos, ting, hp, facing, UniqueBlockID(PlayerNum, PlayBack::ActionNum));
}

void RecordedActionPickup::EnactMe() {
    Build* cursor = CursorOf(*this, "pickup");
    if (!cursor) return;
    // Finding a cursor took an arena registry, so Solids() is not null here.
    const Block* mine = Solids()->GetMyTeamsBlockHere(pos, PlayerNum);
    // A block keeps the number in its own ID: one with BoughtNum 12, lifted during action 30, is
    // passed on as 12. Without such a block or ID, the current action number 30 is used.
    const int bought = mine && mine->ID ? mine->ID->BoughtNum : PlayBack::ActionNum;
    cursor->PickUpIn(pos, ting, health, UniqueBlockID(PlayerNum, bought));
}

// Turret and block records go to the grid by cell and owner number, with no Actor lookup; without
// an arena registry they do nothing and log nothing.
void RecordedActionZaptorOn::EnactMe() {
    if (ThingGrid* solids = Solids()) solids->RemoteZaptorOnHere(Position, PlayerNum);
}

void RecordedActionZaptorOff::EnactMe() {
    if (ThingGrid* solids = Solids()) solids->RemoteZaptorOffHere(Position, PlayerNum);
}

void RecordedActionBlockDie::EnactMe() {
    if (ThingGrid* solids = Solids()) solids->RemoteSplodeHere(Position, PlayerNum);
}

void RecordedActionPlayerDie::EnactMe() {
    if (Player* player = Actor(*this, "death")) player->Died();
}
