#pragma once
// A player's build cursor: it marks the cell in front of the player and carries at most one block.
// One action button does everything: on a shop cell it buys (empty-handed) or sells (holding);
// elsewhere it places the held block or picks up the block at the cursor.
//
// Each action has one shared effect (Actual...). A local action checks its rules, runs the effect,
// then tells the peers and the recording (...Out); a peer's or a replay's action (...In) runs the
// effect for this cursor's player without the checks and without sending. Remote input that names
// no shop, an empty hand or an owner that is no player is logged and ignored.

#include <optional>
#include <vector>

#include "arena/ArenaPlayer.h"
#include "core/Callbacks.h"
#include "core/Coord.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "core/UniqueBlockID.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class Block;

class Build : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> TractorBeam;  // shown while carrying
    Coord BuildPos{1, 0};                              // the cursor's cell
    engine::Handle<ArenaPlayer> _Player;
    engine::Handle<engine::SpriteRenderer> Reticle;  // shown while empty-handed
    // Tutorial rules, set and cleared by the tutorials.
    bool BuyRestricted = false;  // only kinds in CanOnlyBuyThese may be bought
    std::vector<Things> CanOnlyBuyThese;
    std::vector<Things> HytuteShoppingList;  // each purchase consumes one entry
    bool shoppingListRestricted = false;
    bool SellRestricted = false;
    bool PlaceRestricted = false;
    bool PickupRestricted = false;  // blocks marked Restricted stay put
    // A pending tutorial message: the next action press calls it instead of acting.
    EmptyCallback TuteMessageCallback;
    // Purchases so far, numbering the identities of bought blocks; the first purchase is number 3.
    int TotalBlocksBought = 2;
    int surroundedtries = 0;  // consecutive refused placements while boxed in
    engine::Handle<Block> inHand;

    // Binds the cursor to its player, on the cell toward the arena's centre.
    void Initialise(ArenaPlayer& playa);
    // The cell one step along dir from grlpos (behind the player under the cursor-reflect rule).
    void PositionBuildZone(Coord grlpos, Direction dir);
    void ReflectCursor(Coord grlpos, Direction dir);
    // The action button.
    void Action();

    bool AreYeHoldin() const { return static_cast<bool>(inHand); }
    // Nothing when empty-handed.
    Things WhatAreYeHoldin() const;
    std::optional<UniqueBlockID> WhatsIDofThingYereHoldin() const;
    void RotateHeldBlock(Direction dir);
    // The same block turned out to be held twice: this copy goes, silently.
    void YouAreHoldingDupe();

    // Local steps, run by Action once the cursor is bound to its player.
    void Buy();
    void Sell();
    void Place();
    void Pickup();

    // Shared effects. ActualBuy also makes every remote or replayed held block: with
    // actuallyBoughtInShop the shop at shoppos is paid and decides the block's team.
    void ActualBuy(Things ting, std::optional<UniqueBlockID> id, Coord shoppos, bool actuallyBoughtInShop,
                   int blokTeamNum);
    // hp: hit points the placed block takes (a peer's or a replay's block).
    void ActualPlace(Coord pos, Direction facing, std::optional<float> hp);
    void ActualSell(Coord shoppos);

    // To the peers and the recording; nothing for a remote player.
    void BuyOut(Things ting, Coord shoppos);
    void PlaceOut(Coord pos, Things ting, float hp, Direction facing, std::optional<UniqueBlockID> id);
    void PickUpOut(Coord pos, Things ting, float health, std::optional<UniqueBlockID> id);
    void SellOut(Coord shoppos);

    // From a peer or a replay.
    void BuyIn(Things ting, Coord shoppos);
    void PlaceIn(Coord pos, Things ting, float hp, Direction facing, UniqueBlockID id);
    void PickUpIn(Coord pos, Things ting, float health, UniqueBlockID id);
    void SellIn(Coord shoppos);

    // True when the tutorial rules refuse the kind; the shopping list loses the entry it allows.
    bool CheckConTuteBuyRestriction(Things ting) const;
    bool CheckHybridTuteRestriction(Things ting);
    // With RotateZaptors a shop's facing; otherwise away from the player's side.
    Direction GetDefaultInHandFacing(const Block* shop) const;
    // No free playable cell next to the player.
    bool AmISurrounded() const;
    void EnableReticle(bool on);
    // The hand empties after a placement.
    void UnHold();
    // The held block is lost (boxed in); nothing is sent.
    void DestroyHeld();

private:
    int PlayerNum() const;
    Coord PlayerCell() const;
    int BodyTeamNum() const;
    bool RemotePlayer() const;
    bool PlaybackSoundsOff() const;
    void Play(PlayerSound sound) const;
    void Carry(bool holding) const;
    // Drops the held block, if any, without a sound.
    void DiscardHeld();
    void MoveTo(Coord cell);
    // The team a peer's block identity belongs to; none (and a log line) for an owner that is no
    // player of the match and not the universal owner.
    std::optional<int> TeamOfIdentity(const UniqueBlockID& id, const char* action) const;
};
