#pragma once
// Builds the local match that the event-mode wizard launches: on a built-in map type the standard
// two sides of numplayers / 2 players each; on a map given as data, one player per spawn square
// taken in the squares' order, at most one a team in free-for-all and numplayers / 2 a team
// otherwise.

#include <memory>
#include <vector>

#include "frontend/event/EventGameMode.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"
#include "match/OldMatch.h"

class GetOldMatchForNewMaps {
public:
    int numplayers = 0;
    EventGameMode mode = EventGameMode::vsAI;
    DefaultMapType MapType = DefaultMapType::Arena;
    std::shared_ptr<MapData> mapdata;
    std::vector<MapSpawnSquareData> spawnsList;

    // The match (type Local) on that map; it also becomes the pending lobby description's map.
    std::shared_ptr<OldMatch> GetMatch(int numplayers, EventGameMode mode, DefaultMapType MapType,
                                       std::shared_ptr<MapData> mapdata);

    PlayerInfos GetPlayerInfo();
    // Takes squares in ascending order number (equal numbers in map order) while their team has
    // fewer than maxnumperteam, until numplayers are taken.
    void GetPlayerSpawns(int maxnumperteam);
    PlayerInfos GetPlayerInfoFromSpawns() const;
};
