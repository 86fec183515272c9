/*
 * Judges a remote player's requested step against this device's own board and returns the reason
 * for a refusal, or nothing. The pace is tested last, so a move refused for its distance or its
 * cell spends none of the sender's allowance. One token bucket per player number lasts from call
 * to call until Reset drops them all.
 */
#include "online/PeerMoveCheck.h"

#include <cstdlib>
#include <map>

#include "arena/Block.h"
#include "arena/ExclusionZonesManager.h"
#include "core/References.h"
#include "maps/VolumesManager.h"
#include "match/Player.h"
#include "protocol/Throttle.h"

namespace {

std::map<int, protocol::TokenBucket>& Paces() {
    static std::map<int, protocol::TokenBucket> paces;
    return paces;
}

// Without a volumes manager no cell counts as standable, while a missing zones manager or block
// grid only skips its own test.
bool Standable(Coord cell, int team) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    if (!volumes || !volumes->IsThisWithinMapVolumes(cell)) return false;
    const ExclusionZonesManager* zones = ExclusionZonesManager::Instance.get();
    if (zones && zones->AmIExcludedFromHere(cell, team)) return false;
    // Other players are left out: where they stand here may lag behind the sender's view.
    return !Refs::Ref || !Refs::Ref->_SolidsGrid.IsAnyBlockHere(cell);
}

}  // namespace

std::optional<std::string> PeerMoveCheck::Refusal(const Player& sender, Coord to, double now) {
    const Block* body = sender._Block.get();
    if (!body) return "the sender's player has no body";
    const Coord from = body->Position;
    // Each axis is measured alone: from (3,3) a move to (5,5) passes and one to (6,3) does not.
    if (std::abs(to.x - from.x) > MaxStepCells || std::abs(to.y - from.y) > MaxStepCells)
        return "a move from " + from.ToString() + " to " + to.ToString() + " is no step";
    if (!Standable(to, sender.PlayerTeamNum())) return "no player may stand on " + to.ToString();
    // try_emplace builds a full bucket only for a player's first move; later calls find the
    // existing one with whatever allowance is left.
    auto pace = Paces().try_emplace(sender.GetPlayerNum(), StepBurst, StepsPerSecond).first;
    if (!pace->second.Take(now)) return "moves come faster than any player walks";
    return std::nullopt;
}

void PeerMoveCheck::Reset() { Paces().clear(); }
