#pragma once
// The squares the mission scripts name. The mission maps (resource "tutorialmaps") are laid out
// round them, and the map tests check each map against them.

#include "core/Coord.h"
#include "core/CoordRect.h"

namespace MissionSquares {

// Maps 0 and 1: the goal player 1 walks into.
inline constexpr CoordRect MoveGoal{Coord(17, 5), Coord(3, 3)};
// Map 3: the fuel node of the first reactor, where its connecting wall goes, and the third
// reactor's node with its two walls toward the first reactor.
inline constexpr Coord FirstReactor{2, 8};
inline constexpr Coord ConnectingWall{2, 1};
inline constexpr Coord ThirdPgenPos{5, 8};
inline constexpr Coord ThirdPgenWallPos{4, 8};
inline constexpr Coord ThirdPgenWall2Pos{3, 8};

}  // namespace MissionSquares
