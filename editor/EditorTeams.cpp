/*
 * Counts up from 1 to the first gap: {1, 2, 4} gives 3, an empty list 1.
 */
#include "editor/EditorTeams.h"

#include <algorithm>

int EditorTeams::SmallestFree(const std::vector<int>& used) {
    int candidate = 1;
    while (std::find(used.begin(), used.end(), candidate) != used.end()) ++candidate;
    return candidate;
}
