/*
 * Finds the player in the pending match and looks up that member's colour number in the palettes;
 * a missing match, member or registry gives the fallback.
 */
#include "frontend/LobbyColours.h"

#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "match/MatchData.h"

engine::Color LobbyColours::HighLightColorFromPlayerNum(int playernum) {
    const MatchData* pending = Online().PendingMatchData();
    const PlayerMatchData* member = pending ? pending->GetPlayer(playernum) : nullptr;
    if (!member || !Refs::Ref) return engine::Color::green();
    return Refs::Ref->GetPalette(member->Col).HighLightColour;
}
