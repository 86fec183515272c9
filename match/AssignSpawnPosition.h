#pragma once
// Seats the players of one side in lines of up to nine in front of their base: each line is a
// column of cells, the next line one step closer to the centre.

#include <array>
#include <vector>

#include "core/Coord.h"
#include "match/PlayerInfo.h"
#include "match/PlayerMatchData.h"

class AssignSpawnPosition {
public:
    AssignSpawnPosition() = delete;

    static constexpr int MaxPerLine = 9;
    // Row r seats r + 1 players; column c is the y offset c - 4; a cell holds the seat order (1 is
    // the line's first player) or 0 for a free place.
    static constexpr std::array<std::array<int, 9>, 9> positions{{
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 2, 0, 0},
        {0, 0, 2, 0, 1, 0, 3, 0, 0},
        {0, 3, 0, 1, 0, 2, 0, 4, 0},
        {0, 4, 2, 0, 1, 0, 3, 5, 0},
        {0, 5, 3, 1, 0, 2, 4, 6, 0},
        {0, 6, 4, 2, 1, 3, 5, 7, 0},
        {7, 5, 3, 1, 0, 2, 4, 6, 8},
        {8, 6, 4, 2, 1, 3, 5, 7, 9},
    }};

    // Writes every player's SpawnPos: the g-th group of nine stands on startpos + forward * g.
    static void Assign(std::vector<PlayerMatchData>& playas, Coord startpos, Coord forward);
    // Seats the group that starts at index iterator, using table row `pattern` (0-based), on `row`.
    static void SeatPlayers(int iterator, std::vector<PlayerMatchData>& playas, int pattern, Coord startpos,
                            Coord forward, int row);
    // The y offset (-4..4) whose cell in the row holds numtolookfor; 0 when none does.
    static int GetMyYPositionInRow(int arrayindex, int numtolookfor);
    // Seats a match played on this device: left players from (2, 5) facing +x, right players
    // from (14, 5) facing -x; the seats are copied back into the records with the same number.
    static void SetLocalPositions(PlayerInfos& pinfos);
};
