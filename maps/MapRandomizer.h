#pragma once
// "Random each round": a match draws once a list of built-in map types and plays each round on the
// entry of its round number, the list repeating after levelListLength rounds. The online lobby
// draws a single built-in map instead.

#include <vector>

#include "maps/MatchMapData.h"

struct MapRandomizer {
    MapRandomizer() = delete;

    static constexpr int levelListLength = 50;

    // Each entry drawn independently, every built-in map type (Arena .. ArenaSuper) equally likely.
    static std::vector<int> GenerateRandomMapIndices();
    // A new choice holding the built-in map of that round (round number modulo the list's length);
    // Arena for an empty list.
    static MatchMapData GetNextMap(const std::vector<int>& indices, int roundNumber);
    // A built-in map type, drawn uniformly.
    static int GetRandomDefaultMap();
};
