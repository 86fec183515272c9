/*
 * Prices cells for the grid search: GetNeighbours asks GetTraversalDifficulty about each adjacent
 * cell and drops those without a value. The subclass's exclusion and volume rules come first, then
 * beams on empty cells, then whoever or whatever occupies the cell.
 */
#include "core/MovementCosts.h"

#include "engine/Mathf.h"

namespace {
constexpr float LongestStillSeconds = 6;
}  // namespace

std::vector<PositionAndCost> MovementCosts::GetNeighbours(Coord position, Coord) const {
    std::vector<PositionAndCost> out;
    for (Coord next : position.VonNeumann())
        if (std::optional<float> cost = GetTraversalDifficulty(next)) out.emplace_back(next, *cost);
    return out;
}

std::optional<float> MovementCosts::GetTraversalDifficulty(Coord here) const {
    if (AmIExcludedFromHere(here) || !IsThisWithinMapVolumes(here)) return std::nullopt;
    if (!solids_.IsSomethingHere(here)) {
        const std::vector<BeamOwner> beams = GetBeamsHere(here);
        return beams.empty() ? 1.0f : GetTraversalDifficultyOfZaptorBeams(beams, playerNum_);
    }
    // This test precedes the one for own blocks, so a cell matching both gets the standing
    // player's cost instead of 100.
    if (solids_.IsEnemyPlayerHere(here, playerNum_)) return GetOtherPlayerTraversalCost(here);
    if (solids_.IsOneOfMyBlocksHere(here, playerNum_)) return 100.0f;
    return std::nullopt;
}

std::optional<float> MovementCosts::GetOtherPlayerTraversalCost(Coord cord) const {
    const std::optional<int> other = solids_.GetOtherPlayerHere(cord, playerNum_);
    return other ? CostOfPlayerStandingFor(HaventMovedTime(*other)) : std::optional<float>(1.0f);
}

// Standing for 3 s gives 3 / 6 = 0.5 and so 1 + 19 * 0.5 = 10.5; exactly 6 s still costs 20.
std::optional<float> MovementCosts::CostOfPlayerStandingFor(float haventMovedTime) {
    if (haventMovedTime > LongestStillSeconds) return std::nullopt;
    return engine::Mathf::Lerp(1, 20, haventMovedTime / LongestStillSeconds);
}

// The two flags are gathered independently, so an enemy beam together with our own two-block beam
// costs 40. An empty list would give 1.5, which is why the caller handles that case itself.
float MovementCosts::GetTraversalDifficultyOfZaptorBeams(const std::vector<BeamOwner>& beams, int playerNum) {
    bool enemy = false, twoLong = false;
    for (const BeamOwner& beam : beams) {
        enemy |= beam.PlayerNum != playerNum;
        twoLong |= beam.TwoBlocksLong;
    }
    if (enemy) return twoLong ? 40.0f : 20.0f;
    return twoLong ? 2.0f : 1.5f;
}

// Compares the two steps as vectors: (0, 0), (1, 0), (2, 0) costs 0, while ending at (1, 1) costs
// 0.1.
float MovementCosts::AddTurnCost(Coord nextpos, Coord position, Coord LastPos) {
    return position - LastPos == nextpos - position ? 0.0f : 0.1f;
}
