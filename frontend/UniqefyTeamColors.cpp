/*
 * Rewrites the leaders' colours in the match itself, as the list shares its player objects. The
 * steps depend on their order: leaders are collected, the local side's colours are marked as taken
 * and its leaders removed, and only then do the rest search. A leader leaves the list once TryThis
 * settles its colour.
 */
#include "frontend/UniqefyTeamColors.h"

#include <set>

#include "core/References.h"
#include "engine/Mathf.h"
#include "match/OldMatch.h"

// Without a registry the count is 0, which skips both cycles and leaves the own colour, the 0/1
// swap and the negated colour.
UniqefyTeamColors::UniqefyTeamColors(OldMatch& match)
    : UniqefyTeamColors(match, Refs::Ref ? Refs::Ref->PlayerPaletteCount() : 0) {}

UniqefyTeamColors::UniqefyTeamColors(OldMatch& match, int paletteCount)
    : match(match), paletteCount_(paletteCount) {
    Uniquefy();
}

void UniqefyTeamColors::Uniquefy() {
    GetTeamLeaders();
    SetMyTeam();
    IterateOnList();
}

void UniqefyTeamColors::GetTeamLeaders() {
    std::set<int> teamsSeen;
    // insert reports true only for a team number not seen before, so one player per team gets in;
    // empty slots are skipped.
    for (const auto& player : match.Players)
        if (player && teamsSeen.insert(player->TeamNum).second) leaders.push_back(player);
}

void UniqefyTeamColors::SetMyTeam() {
    // Walking backwards keeps the indexes still to visit valid after an erase.
    for (int i = int(leaders.size()) - 1; i >= 0; --i) {
        if (!leaders[std::size_t(i)]->OnMyTeam) continue;
        existingColors[leaders[std::size_t(i)]->Appearance.Colour] = true;
        leaders.erase(leaders.begin() + i);
    }
}

// The team listed last chooses first; a leader that finds nothing free keeps its colour (and its
// place in the list).
void UniqefyTeamColors::IterateOnList() {
    for (int i = int(leaders.size()) - 1; i >= 0; --i) FindColourFor(i);
}

void UniqefyTeamColors::FindColourFor(int leaderindex) {
    const int c = leaders[std::size_t(leaderindex)]->Appearance.Colour;
    if (TryThis(c, leaderindex)) return;
    if ((c == 1 && TryThis(0, leaderindex)) || (c == 0 && TryThis(1, leaderindex))) return;
    // The table cycled from c, leaving out its last entry; with fewer than two palettes there is
    // nothing to cycle through.
    const int cycle = paletteCount_ - 1;
    // With 5 palettes the cycle is 4, so from colour 3 the steps 1 to 4 try 0, 1, 2 and 3.
    auto cycled = [&](int step) {
        return engine::Mathf::RoundToInt(engine::Mathf::Repeat(float(c + step), float(cycle)));
    };
    for (int i = 1; i <= cycle; ++i)
        if (TryThis(cycled(i), leaderindex)) return;
    if (TryThis(-c, leaderindex)) return;
    for (int j = 1; j <= cycle; ++j)
        if (TryThis(-cycled(j), leaderindex)) return;
}

bool UniqefyTeamColors::TryThis(int color, int leaderindex) {
    if (leaderindex < 0 || leaderindex >= int(leaders.size())) return false;
    // Presence of the key is what counts as taken; the stored value is not read.
    if (existingColors.contains(color)) return false;
    existingColors[color] = true;
    leaders[std::size_t(leaderindex)]->Appearance.Colour = color;
    // The index now names another leader or none, so callers must stop using it after a true
    // result.
    leaders.erase(leaders.begin() + leaderindex);
    return true;
}
