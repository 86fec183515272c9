#pragma once
// Whether a peer's move is a step its player could have taken here: from the cell the player
// stands on to a cell at most MaxStepCells away on each axis (one step, and one more for a step
// that was refused here or is still in flight), inside the playable area, not barred to its team
// and free of blocks, at no more than the fastest pace any control scheme walks.
//
// Moves travel on the reliable channel, so a stalled link holds every later move back until the
// lost packet is resent and then hands them over at once. The pace is therefore bounded over a
// window as long as the longest stall: an honest peer on a poor link is never refused, and a
// peer that walks faster than anyone can is refused once its allowance is spent.

#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/Coord.h"
#include "protocol/Limits.h"

class Player;

struct PeerMoveCheck {
    PeerMoveCheck() = delete;

    static constexpr int MaxStepCells = 2;
    // Half again the pace of the fastest walker (a computer player).
    static constexpr double StepsPerSecond = 1.5 / Constants::AIMoveTime;
    // A move crosses two links (to the relay and on from it), each stalling at most
    // LinkStallSeconds; the allowance holds more, as the match clock may run ahead of the wall
    // clock while a stall lasts.
    static constexpr double StallSeconds = 3 * protocol::limits::LinkStallSeconds;
    static constexpr double StepBurst = StepsPerSecond * StallSeconds;

    // Why the move is refused; none when it is allowed. `now`: seconds of unscaled game time.
    static std::optional<std::string> Refusal(const Player& sender, Coord to, double now);
    // Forgets every peer's pace (a new match).
    static void Reset();
};
