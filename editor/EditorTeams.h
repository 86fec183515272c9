#pragma once
// Team numbers in the editor: positive numbers are teams, 0 the neutral team and -1 the universal
// one (1000 and 1001 in map records, which elements built from a record may hold as they are).

#include <vector>

struct EditorTeams {
    EditorTeams() = delete;

    // The smallest positive whole number not in used.
    static int SmallestFree(const std::vector<int>& used);
    static bool IsNeutral(int team) { return team == 0 || team == 1000; }
    static bool IsUniversal(int team) { return team == -1 || team == 1001; }
};
