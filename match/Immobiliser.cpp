/*
 * Restricts what players may do and waits until they have done something. The switches walk the
 * arena's players and write flags straight into each one's Move or Build, so they reach only
 * players present at the call. The waits poll once a frame: two repeat the matching check, and the
 * tap wait also plants a callback on player 1's Build and watches for it to be emptied.
 */
#include "match/Immobiliser.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/References.h"
#include "engine/Input.h"
#include "engine/UIEventSystem.h"
#include "match/Move.h"
#include "match/Player.h"

namespace {

// Without Refs::Ref nothing is visited, and the cast passes over empty handles and entries that
// are not a Player.
template <class F>
void ForEveryPlayer(F&& f) {
    if (!Refs::Ref) return;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        if (Player* player = dynamic_cast<Player*>(handle.get())) f(*player);
    }
}

template <class F>
void ForEveryBuild(F&& f) {
    ForEveryPlayer([&](Player& player) {
        if (Build* build = player._Build.get()) f(*build);
    });
}

// A press on something of the screen that takes clicks (a button) is that thing's, not a tap.
bool TapDown() {
    if (!engine::Input::GetMouseButtonDown(0)) return false;
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* hit = events ? events->RaycastAt(engine::Input::mousePosition()) : nullptr;
    return !(hit && hit->GetComponent<engine::PointerTarget>());
}

Build* BuildOf(int playernum) {
    const Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(playernum) : nullptr;
    return player ? player->_Build.get() : nullptr;
}

}  // namespace

void Immobiliser::ImmobilisePlayers(bool immobileornot) {
    ForEveryPlayer([&](Player& player) {
        if (Move* move = player._Move.get()) move->Immobile = immobileornot;
    });
}

void Immobiliser::PlayersCanOnlyBuyThis(bool restricted, const std::vector<Things>& canonlybuythese) {
    ForEveryBuild([&](Build& build) {
        build.BuyRestricted = restricted;
        build.CanOnlyBuyThese = canonlybuythese;
    });
}

void Immobiliser::PlayersCantSell(bool restricted) {
    ForEveryBuild([&](Build& build) { build.SellRestricted = restricted; });
}

void Immobiliser::PlayersCantPlace(bool restricted) {
    ForEveryBuild([&](Build& build) { build.PlaceRestricted = restricted; });
}

void Immobiliser::PlayersCantPickup(bool restricted) {
    ForEveryBuild([&](Build& build) { build.PickupRestricted = restricted; });
}

void Immobiliser::RestrictAllBlocks() {
    if (!Refs::Ref) return;
    for (Block* block : Refs::Ref->_SolidsGrid.GetAll())
        if (block) block->Restricted = true;
}

// Changes the list when it succeeds, so a second call can fail while the block is still held. One
// entry goes per call: a list of A, A, B becomes A, B once A is held.
bool Immobiliser::CheckBought(int playerindex, Things thing) {
    Build* build = BuildOf(playerindex);
    if (!build || !build->AreYeHoldin() || build->WhatAreYeHoldin() != thing) return false;
    auto& list = build->CanOnlyBuyThese;
    const auto found = std::find(list.begin(), list.end(), thing);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

bool Immobiliser::IsThisBlockHere(Things thing, Coord pos) {
    const Block* first = Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(pos) : nullptr;
    return first && first->WhatAmI == thing;
}

// The check that ends the wait has already taken the kind off the list. While the kind is not on
// the list, the wait goes on even if the player holds it.
engine::Routine Immobiliser::WaitUntilBought(int playerindex, Things thing) {
    while (!CheckBought(playerindex, thing)) co_await engine::NextFrame();
}

engine::Routine Immobiliser::WaitForThingToBePlaced(Things thing, Coord pos) {
    while (!IsThisBlockHere(thing, pos)) co_await engine::NextFrame();
}

engine::Routine Immobiliser::WaitForTap() {
    if (Build* build = BuildOf(1)) build->TuteMessageCallback = &Immobiliser::NotNull;
    while (true) {
        // Looked up anew each frame, since the player or its Build can go during the wait; without
        // one the wait ends rather than hang.
        Build* build = BuildOf(1);
        if (!build || !build->TuteMessageCallback || TapDown()) {
            if (build) build->TuteMessageCallback = nullptr;
            co_return;
        }
        co_await engine::NextFrame();
    }
}
