#pragma once
// One team of the match: its number, palette, side and members in the order they joined, and the
// bag of bodies that keeps team mates from sharing a body until every body has been given out.

#include <vector>

#include "core/Direction.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class ArenaPlayer;

class Team {
public:
    int TeamNum = 0;
    int Color = 0;  // palette index; 1001 the universal palette
    LeftRight LeftOrRight = LeftRight::Left;
    engine::OrderedMap<int, engine::Handle<ArenaPlayer>> Members;
    int bodyIterationsDoneSoFar = -1;  // times the bag was filled
    std::vector<int> AvailableBodyIndices;

    Team() = default;
    Team(int teamnum, int color, LeftRight side) : TeamNum(teamnum), Color(color), LeftOrRight(side) {}

    // Ignored when a member with that player number exists.
    void AddNewMember(ArenaPlayer& playa);
    // The player takes the team's colour, the bag's round as hue shift, and a body from the bag.
    void SetAppearanceInTeam(ArenaPlayer& playa);
    void FillBag();
    // Null for a team without members.
    ArenaPlayer* GetFirstMember() const;
    // The neutral and universal teams, and a team without members, count as all dead.
    bool AreWeAllDead() const;
};
