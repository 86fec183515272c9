#pragma once
// Which squares to fill with walls so that an own block joins a grid that reaches a bank. The
// search floods outwards from the block: squares of the block's own grid cost nothing, every
// other square 1, and it ends at the first connected own block that accepts a connection from the
// square it was reached from.
//
// Only squares of the playable area are ever filled, so the search never leaves it except along
// the own team's energy blocks (the pipes to the banks run outside it); that also keeps it finite
// on a map without a closed border.

#include <optional>
#include <vector>

#include "core/Coord.h"
#include "core/PathFinding.h"

class AIController;
class EnergyBlock;

class AIToolConnecter {
public:
    const AIController* controller = nullptr;
    bool suceeded = false;
    const EnergyBlock* startblock = nullptr;

    // An own block there whose grid holds a bank entry.
    static bool IsThisBlockConnected(Coord cord, const AIController& controller);
    // The own block there has a grid that allows a connection from the square fromhere.
    static bool CanIConnectToThisBlockFromHere(Coord existingBlockcord, Coord fromhere, int playernum);

    // The squares to fill, from the block outwards (maybe none); no value when no connection can
    // be made.
    std::optional<std::vector<Coord>> GetShortestConnectionPathToThis(const AIController& control, Coord thisblock);

    std::vector<PositionAndCost> GetNeighboursForAStar(Coord position, Coord lastpos) const;
    static float GetHeuristic(Coord, Coord) { return 0; }
    bool CustomSucessCheck(const AStarNode& nodeBeingConsidered);
};
