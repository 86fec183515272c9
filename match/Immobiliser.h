#pragma once
// The tutorials' restriction switches, set on every player of the arena at once, and their waits
// for simple events. A frozen player turns but never steps; the count-in freezes players too.
// The waits are routines for a component to start: StartRoutine(Immobiliser::WaitForTap()).

#include <vector>

#include "core/Coord.h"
#include "core/Things.h"
#include "engine/Routine.h"

struct Immobiliser {
    Immobiliser() = delete;

    static void ImmobilisePlayers(bool immobileornot);
    // Each player gets its own copy of the list; restricted with an empty list: nothing can be bought.
    static void PlayersCanOnlyBuyThis(bool restricted, const std::vector<Things>& canonlybuythese);
    static void PlayersCantSell(bool restricted);
    static void PlayersCantPlace(bool restricted);
    static void PlayersCantPickup(bool restricted);
    // Marks every block now on the solids grid; blocks made later stay unmarked.
    static void RestrictAllBlocks();

    // True when the player holds a block of that kind and the kind is still in its buy list; the
    // kind then leaves the list once, so it cannot be bought again.
    static bool CheckBought(int playerindex, Things thing);
    // The first block listed in the square is of that kind (any owner).
    static bool IsThisBlockHere(Things thing, Coord pos);

    // Each ends on the first frame, starting with the one it is started on, that its event holds.
    static engine::Routine WaitUntilBought(int playerindex, Things thing);
    static engine::Routine WaitForThingToBePlaced(Things thing, Coord pos);
    // Player 1's next action press (taken by a callback, so it does nothing else) or a primary
    // mouse press that is not on a button; the callback is cleared when the wait ends.
    static engine::Routine WaitForTap();
    static void NotNull() {}
};
