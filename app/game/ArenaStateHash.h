#pragma once
// One number for the state of the running arena, so that two runs of a match can be compared at a
// glance: it covers the blocks, players, bases, pipes, energy and turrets of the report, the exact
// places of the players and the balls in flight, the frame, the clock and the winning team. Runs
// that played the same match to the same frame give the same hash. What a replay does not repeat
// is left out (the names, colours and kind of match, which device bought a block, the computer
// players' own draws from the random source, the match flow's scores), so a replay of a match
// hashes like the match.

#include <string>

// Sixteen hex digits.
std::string ArenaStateHash();
