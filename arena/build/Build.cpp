/*
 * Moves a player's build cursor and turns one button press into buying, selling, placing or
 * picking up. Initialise has to bind the player first, since Action does nothing before that.
 * Action then chooses by what lies at BuildPos and whether inHand is filled, and the chosen step
 * checks its own rules before it calls the shared effect. Most of the state is the cursor's cell,
 * the held block and the tutorial restrictions.
 */
#include "arena/build/Build.h"

#include <algorithm>

#include "arena/ArenaMatchServices.h"
#include "arena/Block.h"
#include "arena/BlockTypes.h"
#include "arena/Shop.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "core/services/TutorialServices.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "maps/MatchGameOptionsData.h"
#include "maps/VolumesManager.h"

namespace {

// Without a volumes manager no cell counts as inside the map, so Place refuses everything.
bool InMapVolumes(Coord cell) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    return volumes && volumes->IsThisWithinMapVolumes(cell);
}

ThingGrid* Solids() {
    return Refs::Ref ? &Refs::Ref->_SolidsGrid : nullptr;
}

Block* FirstBlockAt(Coord cell) {
    ThingGrid* solids = Solids();
    return solids ? solids->GetThingHere(cell) : nullptr;
}

}  // namespace

void Build::Initialise(ArenaPlayer& playa) {
    _Player = &playa;
    // A left player at x = 3 gets the cursor at 4, a right player at x = 20 gets it at 19.
    const int towardCentre = playa.GetLeftOrRight() == LeftRight::Left ? 1 : -1;
    BuildPos = PlayerCell() + Coord(towardCentre, 0);
    MoveTo(BuildPos);
    if (!Refs::Ref) return;
    const ColourPalette palette = Refs::Ref->GetPalette(playa.GetAppearance().Colour);
    if (engine::SpriteRenderer* reticle = Reticle.get()) reticle->color = palette.HighLightColour;
    if (engine::MeshRenderer* beam = TractorBeam.get()) {
        beam->material.SetColor("_Color0", palette.BaseColour);
        beam->material.SetColor("_Color1", palette.HighLightColour);
    }
}

void Build::PositionBuildZone(Coord grlpos, Direction dir) {
    BuildPos = grlpos + DirectionTools::DirToCoord(dir);
    // ReflectCursor tests BuildPos, so the forward cell has to be stored first.
    if (Constants::CursorReflect) ReflectCursor(grlpos, dir);
    MoveTo(BuildPos);
}

void Build::ReflectCursor(Coord grlpos, Direction dir) {
    // A player at (9, 0) facing right at the map's right edge gets (8, 0) instead of (10, 0). The
    // flipped cell is not tested in turn.
    if (!InMapVolumes(BuildPos)) BuildPos = grlpos + DirectionTools::DirToCoord(DirectionTools::Reverse(dir));
}

void Build::MoveTo(Coord cell) {
    transform().SetPosition(cell.ToVec3(0));
}

void Build::Action() {
    if (!_Player || !Refs::Ref) return;  // not bound to a player yet
    Tutorial().ActionPressed(PlayerNum());
    if (TuteMessageCallback) {
        // The callback is moved out and cleared before it runs, so a message that installs a
        // follow-up keeps it. The press is used up either way.
        EmptyCallback message = std::move(TuteMessageCallback);
        TuteMessageCallback = nullptr;
        message();
        return;
    }
    // Shops are tested first because they stand on the solids grid: a holder's press would
    // otherwise be refused as a placement, and an empty hand would try to lift the shop.
    const Block* first = FirstBlockAt(BuildPos);
    if (first && first->BlockType == BlockTypes::Shop) {
        AreYeHoldin() ? Sell() : Buy();
        return;
    }
    if (AreYeHoldin()) {
        Place();
        return;
    }
    // A press with an empty hand ends any run of boxed-in refusals.
    surroundedtries = 0;
    if (const ThingGrid* solids = Solids(); solids && solids->IsAnyBlockHere(BuildPos)) Pickup();
}

Things Build::WhatAreYeHoldin() const {
    const Block* held = inHand.get();
    return held ? held->WhatAmI : Things::Nothing;
}

std::optional<UniqueBlockID> Build::WhatsIDofThingYereHoldin() const {
    const Block* held = inHand.get();
    return held ? held->ID : std::nullopt;
}

void Build::RotateHeldBlock(Direction dir) {
    if (Block* held = inHand.get()) held->SetFacing(dir);
}

void Build::Buy() {
    Block* shopBlock = FirstBlockAt(BuildPos);
    if (!shopBlock) return;
    // Another team's shop ignores the press without a sound; a universal one serves everybody.
    if (shopBlock->TeamNum != Constants::UniversalPlayerNum && shopBlock->TeamNum != BodyTeamNum()) return;
    Shop* shop = shopBlock->_Shop.get();
    const Things ware = shop ? shop->WhatISell : Things::Nothing;
    // The shopping-list check comes last because it removes the entry it allows. A purchase
    // refused for its price or by the other tutorial rule therefore keeps its entry.
    if (!shop || !shop->CanIAffordThis() || CheckConTuteBuyRestriction(ware) ||
        CheckHybridTuteRestriction(ware)) {
        Play(PlayerSound::Negatory);
        return;
    }
    if (!_Player->IsComputer() && !PlaybackSoundsOff()) Play(PlayerSound::Sell);
    ++TotalBlocksBought;
    // The identity joins the shop's team, this cursor's running count and the local peer's id, so
    // the count has to be raised before each use.
    const UniqueBlockID id = UniqueBlockIDGenerator::CreateUniqueBlockID(
        shopBlock->TeamNum, TotalBlocksBought, Online().WhatsMyPeerID());
    ActualBuy(ware, id, shopBlock->Position, true, shopBlock->TeamNum);
}

bool Build::CheckConTuteBuyRestriction(Things ting) const {
    if (!BuyRestricted) return false;
    return std::find(CanOnlyBuyThese.begin(), CanOnlyBuyThese.end(), ting) == CanOnlyBuyThese.end();
}

bool Build::CheckHybridTuteRestriction(Things ting) {
    if (!shoppingListRestricted) return false;
    const auto match = std::find(HytuteShoppingList.rbegin(), HytuteShoppingList.rend(), ting);
    if (match == HytuteShoppingList.rend()) return true;
    // A reverse iterator's base is one place past its element, hence the extra step. The search
    // runs from the back: buying A from the list A, B, A leaves A, B.
    HytuteShoppingList.erase(std::next(match).base());
    return false;
}

// Relies on Action having checked the player and the registry; both are used here without another
// test.
void Build::Place() {
    if (!InMapVolumes(BuildPos) || PlaceRestricted) return;
    Block* held = inHand.get();
    if (!held) return;
    if (Solids()->IsSomethingHere(BuildPos)) {
        if (AmISurrounded()) {
            // Three boxed-in refusals in a row only count up, and the fourth destroys the held
            // block. A refusal with a free cell nearby starts the count again.
            if (++surroundedtries > 3) {
                DestroyHeld();
                surroundedtries = 0;
            }
        } else {
            surroundedtries = 0;
        }
        _Player->SetRotating(false);
        Play(PlayerSound::Negatory);
        return;
    }
    // A Zaptor takes two presses under this option: the first only starts rotating, the second
    // finds rotation on and places the block with the facing it has by then.
    if (Refs::Ref->GameOptions().RotateZaptors && held->WhatAmI == Things::Zaptor && !_Player->IsRotating()) {
        _Player->SetRotating(true);
        return;
    }
    _Player->SetRotating(false);
    ActualPlace(BuildPos, held->Facing, std::nullopt);
}

bool Build::AmISurrounded() const {
    const ThingGrid* solids = Solids();
    // Neighbours outside the map are no way out. In a corner with two cells inside the map,
    // filling those two is enough to be surrounded.
    for (Coord next : PlayerCell().VonNeumann())
        if (InMapVolumes(next) && !(solids && solids->IsSomethingHere(next))) return false;
    return true;
}

void Build::Pickup() {
    Block* block = FirstBlockAt(BuildPos);
    // The null test has to stay first, as the later terms read the block. Restricted blocks are
    // refused only while PickupRestricted is set, and a player's body is refused at all times.
    const bool allowed =
        block && !block->UnPickupable &&
        (block->TeamNum == Constants::UniversalPlayerNum || block->TeamNum == BodyTeamNum()) &&
        !(PickupRestricted && block->Restricted) && block->WhatAmI != Things::Player;
    if (!allowed) {
        Play(PlayerSound::Negatory);
        inHand = nullptr;
        return;
    }
    inHand = block;
    block->SetEnabled(false);  // off the grids while carried
    // As a child of the cursor at local zero, the block travels with every MoveTo.
    block->transform().SetParent(&transform());
    block->transform().SetLocalPosition({0, 0, 0});
    block->Elevate();
    if (!PlaybackSoundsOff()) Play(PlayerSound::PickupBlock);
    Carry(true);
    EnableReticle(false);
    // The carried block has already left the grids, so the duplicates sought there are other
    // copies.
    if (block->ID) Online().DestroyDupesOnGrid(*block->ID);
    PickUpOut(BuildPos, block->WhatAmI, block->HitPoints, block->ID);
}

void Build::Sell() {
    const Block* shopBlock = FirstBlockAt(BuildPos);
    if (!shopBlock) return;
    if ((shopBlock->TeamNum != Constants::UniversalPlayerNum &&
         shopBlock->TeamNum != _Player->PlayerTeamNum()) ||
        SellRestricted) {
        Play(PlayerSound::Negatory);
        return;
    }
    if (!_Player->IsComputer() && !PlaybackSoundsOff()) Play(PlayerSound::Buy);
    // The cell is copied so that SellOut does not need the shop block after the sale has run.
    const Coord shopCell = shopBlock->Position;
    ActualSell(shopCell);
    SellOut(shopCell);
}

int Build::PlayerNum() const {
    const ArenaPlayer* player = _Player.get();
    return player ? player->GetPlayerNum() : 0;
}

Coord Build::PlayerCell() const {
    const ArenaPlayer* player = _Player.get();
    if (!player) return Coord(transform().position());
    // The body's grid cell is preferred; a player without a body is located by its transform, and
    // an unbound cursor by its own.
    if (const Block* body = player->GetBody()) return body->Position;
    return Coord(player->transform().position());
}

int Build::BodyTeamNum() const {
    const ArenaPlayer* player = _Player.get();
    const Block* body = player ? player->GetBody() : nullptr;
    // Falls back from the body's team to the player's, and to 0 with no player bound.
    return body ? body->TeamNum : (player ? player->PlayerTeamNum() : 0);
}

bool Build::RemotePlayer() const {
    const ArenaPlayer* player = _Player.get();
    return player && player->IsRemote();
}

bool Build::PlaybackSoundsOff() const {
    return ArenaMatch().PlaybackSoundsOff();
}

void Build::Play(PlayerSound sound) const {
    if (ArenaPlayer* player = _Player.get()) player->PlaySound(sound);
}

void Build::Carry(bool holding) const {
    if (ArenaPlayer* player = _Player.get()) player->ShowCarrying(holding);
}
