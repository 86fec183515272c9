#pragma once
// The team colour rule: gives every team of a match its own palette number. The local side keeps
// its colours; the other teams' leaders (each team's first player) keep theirs when free, else
// take the first free number of a fixed search: the 0/1 swap, the table cycled from their
// colour, then the hue-shifted (negative) numbers. The whole rule runs in the constructor.

#include <map>
#include <memory>
#include <vector>

class OldMatch;
class PlayerInfo;

class UniqefyTeamColors {
public:
    // Uses the palette count of the registry's palette table.
    explicit UniqefyTeamColors(OldMatch& match);
    UniqefyTeamColors(OldMatch& match, int paletteCount);

    // Gives the leader that number when no team has it yet.
    bool TryThis(int color, int leaderindex);

    OldMatch& match;
    std::map<int, bool> existingColors;                // numbers taken
    std::vector<std::shared_ptr<PlayerInfo>> leaders;  // teams still without a colour

private:
    void Uniquefy();
    void GetTeamLeaders();
    void SetMyTeam();
    void IterateOnList();
    // Runs the search for one leader, which keeps its colour when every number is taken.
    void FindColourFor(int leaderindex);

    int paletteCount_;
};
