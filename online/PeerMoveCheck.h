#pragma once
// Whether a peer's move is a step its player could have taken here: from the cell the player
// stands on to a cell at most MaxStepCells away on each axis (one step, and one more for a step
// that was refused here or is still in flight), inside the playable area, not barred to its team
// and free of blocks, at no more than the fastest pace any control scheme walks, with a burst for
// moves that arrive bunched after a delay on the network.

#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/Coord.h"

class Player;

struct PeerMoveCheck {
    PeerMoveCheck() = delete;

    static constexpr int MaxStepCells = 2;
    static constexpr double StepBurst = 8;
    // Half again the pace of the fastest walker (a computer player).
    static constexpr double StepsPerSecond = 1.5 / Constants::AIMoveTime;

    // Why the move is refused; none when it is allowed. `now`: seconds of unscaled game time.
    static std::optional<std::string> Refusal(const Player& sender, Coord to, double now);
    // Forgets every peer's pace (a new match).
    static void Reset();
};
