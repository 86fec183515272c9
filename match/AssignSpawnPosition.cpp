/*
 * Gives players their starting cells by cutting a list into groups of nine and looking up each
 * player's height in a table. SetLocalPositions splits the records by side, Assign cuts each side
 * into lines, and SeatPlayers asks GetMyYPositionInRow for each seat. The order of the list
 * decides who sits where.
 */
#include "match/AssignSpawnPosition.h"

#include <algorithm>

#include "core/Constants.h"

void AssignSpawnPosition::Assign(std::vector<PlayerMatchData>& playas, Coord startpos, Coord forward) {
    const int count = static_cast<int>(playas.size());
    for (int first = 0, row = 0; first < count; first += MaxPerLine, ++row) {
        const int inGroup = std::min(MaxPerLine, count - first);
        // Eleven players make two lines: nine seated by table row 8, then two by row 1, one step
        // further along forward.
        SeatPlayers(first, playas, inGroup - 1, startpos, forward, row);
    }
}

void AssignSpawnPosition::SeatPlayers(int iterator, std::vector<PlayerMatchData>& playas, int pattern,
                                      Coord startpos, Coord forward, int row) {
    const Coord column = startpos + forward * row;
    const int end = std::min(iterator + pattern + 1, static_cast<int>(playas.size()));
    for (int i = iterator; i < end; ++i) {
        const int order = i - iterator + 1;
        playas[i].SpawnPos = Coord(column.x, column.y + GetMyYPositionInRow(pattern, order));
    }
}

int AssignSpawnPosition::GetMyYPositionInRow(int arrayindex, int numtolookfor) {
    if (arrayindex < 0 || arrayindex >= static_cast<int>(positions.size())) return 0;
    const auto& row = positions[arrayindex];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
        // In table row 1, order 2 stands in column 6, which gives +2, and order 1 in column 2,
        // which gives -2.
        if (row[c] == numtolookfor) return c - 4;
    }
    return 0;
}

void AssignSpawnPosition::SetLocalPositions(PlayerInfos& pinfos) {
    std::vector<PlayerMatchData> left;
    std::vector<PlayerMatchData> right;
    for (const auto& pinfo : pinfos) {
        PlayerMatchData seat;
        seat.Num = pinfo->PlayerNum;
        (pinfo->LeftOrRight == LeftRight::Left ? left : right).push_back(seat);
    }
    Assign(left, Constants::DefaultLeftSpawnPos, Coord(1, 0));
    Assign(right, Constants::DefaultRightSpawnPos, Coord(-1, 0));
    // Seating worked on copies, so cells are matched back by number. If two records shared one,
    // both would get the seat written last.
    for (const auto* side : {&left, &right}) {
        for (const PlayerMatchData& seat : *side) {
            for (auto& pinfo : pinfos) {
                if (pinfo->PlayerNum == seat.Num) pinfo->SpawnPos = seat.SpawnPos;
            }
        }
    }
}
