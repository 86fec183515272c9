#pragma once
// The lobby's description of a custom match: the map choice and one record per lobby member. It
// travels as JSON between the lobby's devices and inside replay files; InProgress and Scores stay
// on the device.

#include <vector>

#include "engine/Json.h"
#include "engine/OrderedMap.h"
#include "maps/MatchMapData.h"
#include "match/PlayerMatchData.h"

class MatchData {
public:
    bool InProgress = false;
    engine::OrderedMap<int, int> Scores;
    int HostNum = 0;
    MatchMapData MapData;
    std::vector<PlayerMatchData> Players;

    static constexpr int MaxNameLength = 20;

    // The first record with that number, or null.
    PlayerMatchData* GetPlayer(int playernum);
    const PlayerMatchData* GetPlayer(int playernum) const;
    // The team of the first record with that number, or 0.
    int GetMyTeam(int myplayernum) const;
    // Appends the record, its name cut to 20 characters, unless its number is already listed.
    void AddPlayer(PlayerMatchData pdata);
    // Removes the last record with that number, if any.
    void RemovePlayer(int playernum);
};

// {"HostNum":0,"MapData":{...},"Players":[...]}.
void ToJson(engine::JsonWriter& w, const MatchData& data);
void FromJson(engine::JsonReader& r, MatchData& data);
