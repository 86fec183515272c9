/*
 * Translates a segment's letters into directions and back, keeping order and repeats, so "LD"
 * gives Left, Down and then "LD" again.
 */
#include "maps/MapPipeSegmentData.h"

std::vector<Direction> MapPipeSegmentData::GetDontConnections() const {
    std::vector<Direction> dirs;
    for (char letter : Dcon) {
        switch (letter) {
            case 'U':
                dirs.push_back(Direction::Up);
                break;
            case 'D':
                dirs.push_back(Direction::Down);
                break;
            case 'L':
                dirs.push_back(Direction::Left);
                break;
            case 'R':
                dirs.push_back(Direction::Right);
                break;
            // Lower-case letters end here too: "Lr" gives Left alone.
            default:
                break;
        }
    }
    return dirs;
}

void MapPipeSegmentData::SetDontConnections(const std::vector<Direction>& dontconnects) {
    // Old letters go first, since the loop only appends. An empty list therefore leaves Dcon
    // empty, which means the segment joins on all four sides.
    Dcon.clear();
    for (Direction dir : dontconnects) {
        switch (dir) {
            case Direction::Up:
                Dcon += 'U';
                break;
            case Direction::Down:
                Dcon += 'D';
                break;
            case Direction::Left:
                Dcon += 'L';
                break;
            case Direction::Right:
                Dcon += 'R';
                break;
            default:
                break;
        }
    }
}
