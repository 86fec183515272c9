// The build cursor's shared effects: what a purchase, a placement and a sale do, whoever asked.

#include "arena/ArenaMatchServices.h"
#include "arena/Block.h"
#include "arena/Buyable.h"
#include "arena/Shop.h"
#include "arena/TeamsManager.h"
#include "arena/build/Build.h"
#include "arena/build/EnergySlot.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "maps/MatchGameOptionsData.h"

namespace {

// Only the first solid listed in the cell is looked at, so a shop behind another solid there is
// not found. Without Refs the answer is null as well.
Block* ShopBlockAt(Coord cell) {
    Block* first = Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(cell) : nullptr;
    return first && first->_Shop ? first : nullptr;
}

// The fallback table is static because a reference into it is returned and has to outlive the
// call.
const std::string& TemplateOf(Things ting) {
    static const Prefabs defaults;
    const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    return (prefabs ? *prefabs : defaults).GetThing(ting);
}

}  // namespace

// Fills the hand for a purchase, and also for PlaceIn and PickUpIn, which pass false so that
// nothing is paid. No affordability test is made here, so a caller that needs one makes it first.
void Build::ActualBuy(Things ting, std::optional<UniqueBlockID> id, Coord shoppos, bool actuallyBoughtInShop,
                      int blokTeamNum) {
    Block* shopBlock = actuallyBoughtInShop ? ShopBlockAt(shoppos) : nullptr;
    if (shopBlock) {
        Shop& shop = *shopBlock->_Shop;
        const int price = Buyable::GetPrice(shop.WhatISell);
        shop.Transact(-price);
        if (EnergySlot* slot = shop._EnergySlot.get()) slot->BoughtFrom(price);
        // The shop's team replaces the argument, which is how the 999 passed by BuyIn drops out
        // before the tint and the ownership below use it.
        blokTeamNum = shopBlock->TeamNum;
    }
    DiscardHeld();

    Block* held = engine::Instantiate<Block>(TemplateOf(ting), &transform());
    if (!held) {
        engine::Log::Error("No block could be made to hold from the template " + TemplateOf(ting));
        return;
    }
    inHand = held;
    held->ID = id;
    held->InitHP();  // known from the start, so a block sold unplaced refunds by its true ratio
    if (Refs::Ref) held->Tint(Refs::Ref->Teams().GetTeamColour(blokTeamNum), false);
    // From NeutralPlayerNum upward the number itself becomes owner and team. Below it both come
    // from the player's body, and without a body the block keeps the numbers it was made with.
    if (blokTeamNum >= Constants::NeutralPlayerNum) {
        held->PlayerNum = held->TeamNum = blokTeamNum;
    } else if (const Block* body = _Player ? _Player->GetBody() : nullptr) {
        held->PlayerNum = body->PlayerNum;
        held->TeamNum = body->TeamNum;
    }
    held->SetFacing(GetDefaultInHandFacing(shopBlock));
    held->Elevate();
    Carry(true);
    EnableReticle(false);
    // BuyOut returns at once for a remote player, so a purchase that came in from a peer is not
    // sent back out.
    BuyOut(ting, shoppos);
}

// Turns the held block into a standing one. UnHold comes last because it clears inHand, while
// PlaceOut still reads the block's kind, hit points and identity.
void Build::ActualPlace(Coord pos, Direction facing, std::optional<float> hp) {
    Block* held = inHand.get();
    if (!held) return;
    // Copies with the same identity go before this block is initialised; a block bought without an
    // identity skips this.
    if (held->ID) Online().DestroyDupesOnGrid(*held->ID);
    held->SetFacing(facing);
    held->PlayerNum = PlayerNum();  // the team stays as bought: a universal block stays universal
    held->Delevate();
    held->transform().SetParent(nullptr);
    held->SetEnabled(true);
    held->Init();  // at the cursor's cell, or at pos where a peer's block was moved
    // Set after Init and before PlaceOut, so the value a peer gave is the one that stands and is
    // passed on.
    if (hp) held->SetHP(*hp);
    PlaceOut(pos, held->WhatAmI, held->HitPoints, facing, held->ID);
    UnHold();
}

// The sale is recorded here for local and remote players alike, which is why SellOut only sends.
// Without a shop at the cell nothing is refunded, yet the block is still destroyed.
void Build::ActualSell(Coord shoppos) {
    Block* held = inHand.get();
    if (!held) return;
    if (ArenaMatch().Recording()) ArenaMatch().RecordSell(PlayerNum(), shoppos);
    // Worked out while the block still exists, from the full price of its kind.
    const int refund = held->CalculatePrice(Buyable::GetPrice(held->WhatAmI));
    if (Block* shopBlock = ShopBlockAt(shoppos)) shopBlock->_Shop->Transact(refund);
    engine::Destroy(held->gameObject());
    Carry(false);
    EnableReticle(true);
    inHand = nullptr;
}

// The shop's own facing counts only under the RotateZaptors option. Otherwise the block faces away
// from its player's side, with Left assumed when there is no player.
Direction Build::GetDefaultInHandFacing(const Block* shop) const {
    if (shop && Refs::Ref && Refs::Ref->GameOptions().RotateZaptors) return shop->Facing;
    const LeftRight side = _Player ? _Player->GetLeftOrRight() : LeftRight::Left;
    return DirectionTools::Reverse(DirectionTools::LeftRightToDirection(side));
}

// Reticle and beam are opposites: one shows with an empty hand, the other while carrying.
void Build::EnableReticle(bool on) {
    if (engine::SpriteRenderer* reticle = Reticle.get()) reticle->SetEnabled(on);
    if (engine::MeshRenderer* beam = TractorBeam.get()) beam->gameObject()->SetActive(!on);
}

// Lets go without destroying, so a block just placed stays in the world.
void Build::UnHold() {
    if (!PlaybackSoundsOff()) Play(PlayerSound::PlaceBlock);
    Carry(false);
    EnableReticle(true);
    inHand = nullptr;
}

// Ends through UnHold, so the placing sound plays here too unless playback sounds are off;
// YouAreHoldingDupe empties the hand silently.
void Build::DestroyHeld() {
    if (Block* held = inHand.get()) engine::Destroy(held->gameObject());
    UnHold();
}

void Build::YouAreHoldingDupe() {
    if (!inHand) return;
    DiscardHeld();
    Carry(false);
    EnableReticle(true);
}

// Leaves the carrying state and the reticle as they were; the caller sets them, as ActualBuy does
// when it refills the hand.
void Build::DiscardHeld() {
    if (Block* held = inHand.get()) engine::Destroy(held->gameObject());
    inHand = nullptr;
}
