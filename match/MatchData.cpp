/*
 * Looks up and edits the lobby's player list by player number, and reads and writes it as JSON.
 * AddPlayer keeps numbers unique, but FromJson fills the list without that check, so duplicates
 * can occur.
 */
#include "match/MatchData.h"

#include <algorithm>

#include "core/Tools.h"

PlayerMatchData* MatchData::GetPlayer(int playernum) {
    auto found = std::find_if(Players.begin(), Players.end(), [&](const auto& p) { return p.Num == playernum; });
    return found == Players.end() ? nullptr : &*found;
}

const PlayerMatchData* MatchData::GetPlayer(int playernum) const {
    // Shares the one search; it modifies nothing, and the result is const again.
    return const_cast<MatchData*>(this)->GetPlayer(playernum);
}

int MatchData::GetMyTeam(int myplayernum) const {
    const PlayerMatchData* mine = GetPlayer(myplayernum);
    return mine ? mine->Team : 0;
}

void MatchData::AddPlayer(PlayerMatchData pdata) {
    if (GetPlayer(pdata.Num)) return;
    pdata.Name = Tools::TruncateString(pdata.Name, MaxNameLength);
    Players.push_back(std::move(pdata));
}

void MatchData::RemovePlayer(int playernum) {
    auto found = std::find_if(Players.rbegin(), Players.rend(), [&](const auto& p) { return p.Num == playernum; });
    // Converts the reverse iterator to a forward one: with numbers 4, 7, 4, removing 4 erases
    // index 2.
    if (found != Players.rend()) Players.erase(std::next(found).base());
}

void ToJson(engine::JsonWriter& w, const MatchData& data) {
    w.Put("HostNum", data.HostNum).Put("MapData", data.MapData).Put("Players", data.Players);
}

void FromJson(engine::JsonReader& r, MatchData& data) {
    r.Get("HostNum", data.HostNum).Get("MapData", data.MapData).Get("Players", data.Players);
}
