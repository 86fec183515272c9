/*
 * Picks a player's start cell, preferring an assigned seat to the side's default, and gives a
 * computer player its personality's name.
 */
#include "match/PlayerInfo.h"

#include "core/Constants.h"

Coord PlayerInfo::GetSpawnPos(bool mirror) const {
    if (SpawnPos != Coord::Null) return SpawnPos.GetMirrorX(Constants::XMirrorPos, mirror);
    return LeftOrRight == LeftRight::Left ? Constants::DefaultLeftSpawnPos : Constants::DefaultRightSpawnPos;
}

void PlayerInfo::AddAIPersonality(AIPersonas AIpersona) {
    _AIPersonality = AIPersonalities::GetPersonality(AIpersona);
    Name = _AIPersonality->Name;
}
