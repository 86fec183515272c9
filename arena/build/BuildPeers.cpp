// The build cursor's side of the peers and the recording: what a local action sends and records,
// and the entries a peer's message or a replayed record comes in by. Those are outside input: a
// kind no hand can hold, a hit-point value that is no number, an owner that is no player, a cell
// without a shop or an empty hand is logged and ignored.

#include <cmath>
#include <string>

#include "arena/ArenaMatchServices.h"
#include "arena/Block.h"
#include "arena/Shop.h"
#include "arena/build/Build.h"
#include "core/Constants.h"
#include "core/References.h"
#include "core/net/MatchMessages.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Kinds a hand can hold: everything a shop sells and every block a player may pick up.
bool CanBeHeld(Things ting) {
    return IsValidThing(static_cast<int>(ting)) && ting != Things::Nothing && ting != Things::Player &&
           ting != Things::PowerNode && ting != Things::IndieShop;
}

void Ignored(int playernum, const std::string& action, const std::string& why) {
    engine::Log::Warning("Ignored a " + action + " by player " + std::to_string(playernum) + ": " + why);
}

bool IsShopHere(Coord cell) {
    const Block* first = Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(cell) : nullptr;
    return first && first->_Shop;
}

}  // namespace

void Build::BuyOut(Things ting, Coord shoppos) {
    if (RemotePlayer()) return;
    Online().Send(BuyMessage{ting, shoppos});
    if (ArenaMatch().Recording()) ArenaMatch().RecordBuy(PlayerNum(), ting, shoppos);
}

void Build::PlaceOut(Coord pos, Things ting, float hp, Direction facing, std::optional<UniqueBlockID> id) {
    if (RemotePlayer()) return;
    // Peers get whole hit points, at least 1, so a nearly broken block still stands there.
    const float sentHp = float(std::max(1, engine::Mathf::RoundToInt(hp)));
    Online().Send(PlaceMessage{pos, ting, sentHp, facing, id.value_or(UniqueBlockID{})});
    if (ArenaMatch().Recording()) ArenaMatch().RecordPlace(PlayerNum(), ting, pos, facing, hp);
}

void Build::PickUpOut(Coord pos, Things ting, float health, std::optional<UniqueBlockID> id) {
    if (RemotePlayer()) return;
    Online().Send(PickUpMessage{pos, ting, health, id.value_or(UniqueBlockID{})});
    if (ArenaMatch().Recording()) ArenaMatch().RecordPickup(PlayerNum(), ting, pos, health);
}

void Build::SellOut(Coord shoppos) {
    if (RemotePlayer()) return;
    Online().Send(SellMessage{shoppos});
}

void Build::BuyIn(Things ting, Coord shoppos) {
    if (!CanBeHeld(ting)) return Ignored(PlayerNum(), "purchase", "no hand holds that kind");
    if (!IsShopHere(shoppos)) return Ignored(PlayerNum(), "purchase", "no shop at " + shoppos.ToString());
    // The shop on this device is paid, without an affordability test, and decides the team.
    ActualBuy(ting, std::nullopt, shoppos, true, 999);
    if (ArenaMatch().Recording()) ArenaMatch().RecordBuy(PlayerNum(), ting, shoppos);
}

void Build::PlaceIn(Coord pos, Things ting, float hp, Direction facing, UniqueBlockID id) {
    if (!CanBeHeld(ting)) return Ignored(PlayerNum(), "placement", "no hand holds that kind");
    if (!std::isfinite(hp)) return Ignored(PlayerNum(), "placement", "its hit points are no number");
    const std::optional<int> team = TeamOfIdentity(id, "placement");
    if (!team) return;
    DiscardHeld();
    ActualBuy(ting, id, Coord::Null, false, *team);
    Block* held = inHand.get();
    if (!held) return;
    held->transform().SetPosition(pos.ToVec3(0));
    ActualPlace(pos, facing, hp);
    if (ArenaMatch().Recording()) ArenaMatch().RecordPlace(PlayerNum(), ting, pos, facing, hp);
}

void Build::PickUpIn(Coord pos, Things ting, float health, UniqueBlockID id) {
    if (!CanBeHeld(ting)) return Ignored(PlayerNum(), "pickup", "no hand holds that kind");
    if (!std::isfinite(health)) return Ignored(PlayerNum(), "pickup", "its hit points are no number");
    const std::optional<int> team = TeamOfIdentity(id, "pickup");
    if (!team) return;
    DiscardHeld();
    ThingGrid& solids = Refs::Ref->_SolidsGrid;
    solids.RemotePickUp(pos, PlayerNum());
    // A universal block belongs to no player's team; it is found by its identity instead.
    for (Block* block : solids.GetAll())
        if (block && block->Position == pos && block->ID == id) engine::Destroy(block->gameObject());
    ActualBuy(ting, id, Coord::Null, false, *team);
    Block* held = inHand.get();
    if (!held) return;
    held->SetHP(health);
    if (!PlaybackSoundsOff()) Play(PlayerSound::PickupBlock);
    Online().BlockPickedUpByRemote(id, PlayerNum());
    if (ArenaMatch().Recording()) ArenaMatch().RecordPickup(PlayerNum(), ting, pos, health);
}

void Build::SellIn(Coord shoppos) {
    if (!AreYeHoldin()) return Ignored(PlayerNum(), "sale", "this device's copy of the hand is empty");
    if (!IsShopHere(shoppos)) return Ignored(PlayerNum(), "sale", "no shop at " + shoppos.ToString());
    ActualSell(shoppos);
}

std::optional<int> Build::TeamOfIdentity(const UniqueBlockID& id, const char* action) const {
    if (id.PlayerNum == Constants::UniversalPlayerNum) return Constants::UniversalPlayerNum;
    if (Refs::Ref && Refs::Ref->Players.contains(id.PlayerNum))
        return Refs::Ref->_SolidsGrid.TeamNumFromPlayerNum(id.PlayerNum);
    Ignored(PlayerNum(), action, "the block's owner " + std::to_string(id.PlayerNum) + " is no player");
    return std::nullopt;
}
