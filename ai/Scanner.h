#pragma once
// Row (lane) scans for turrets and beams, and the columns of the playable area in scan order.

#include <vector>

#include "core/Coord.h"
#include "core/Direction.h"

class AIController;
class Block;

enum class ZaptorSituation : int { None = 0, Friendly = 1, Enemy = 2, both = 3 };

struct Scanner {
    Scanner() = delete;

    // The columns of the playable area's bounding rectangle from that side's edge towards the
    // other, trimOnBothSides columns left out at each end; empty when nothing is left.
    static std::vector<int> GetScanXPositions(LeftRight startfromthisside, int trimOnBothSides);
    // Every integer from start to end, both included, in that direction.
    static std::vector<int> CreateIntArray(int start, int end);
    // scanBeams: the firing turrets standing in row y; otherwise every turret block standing in it.
    // A row outside the turret grid's lanes is None.
    static ZaptorSituation scanForZaptorsInThisLane(int y, int playernum, bool scanBeams);
    // The first thing outward of me in its row, when it is an own turret and the row holds one.
    static Block* GetZaptorsBehindMe(Coord me, const AIController& controller);
};
