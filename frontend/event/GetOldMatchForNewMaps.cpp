/*
 * Turns the wizard's answers into a match. GetMatch stores them in the fields, and the other
 * methods read them from there. GetPlayerInfo then either asks for the standard sides or fills
 * spawnsList from the map's squares and makes one player of each.
 */
#include "frontend/event/GetOldMatchForNewMaps.h"

#include <algorithm>
#include <map>

#include "core/services/OnlineServices.h"
#include "match/MatchData.h"
#include "match/PlayerInfoFromNET.h"

std::shared_ptr<OldMatch> GetOldMatchForNewMaps::GetMatch(int players, EventGameMode gamemode, DefaultMapType maptype,
                                                          std::shared_ptr<MapData> map) {
    numplayers = players;
    mode = gamemode;
    MapType = maptype;
    mapdata = std::move(map);
    auto match = std::make_shared<OldMatch>(GetPlayerInfo(), false);
    match->MatchType = SpecialMatchType::Local;
    auto choice = std::make_shared<MatchMapData>();
    choice->MapType = MapType;
    // Map data kept from an earlier custom choice is ignored for a built-in type.
    if (MapType == DefaultMapType::Custom) choice->MapData = mapdata;
    match->Map = choice;
    if (MatchData* pending = Online().PendingMatchData()) {
        *pending = MatchData();
        // The description was reset just before, so nothing of an earlier one remains beside the
        // new map.
        pending->MapData = *choice;
    }
    return match;
}

PlayerInfos GetOldMatchForNewMaps::GetPlayerInfo() {
    if (MapType != DefaultMapType::Custom) return PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, numplayers / 2);
    // Six people in teams get at most 3 squares a team, in free-for-all 1.
    GetPlayerSpawns(mode == EventGameMode::FFA ? 1 : numplayers / 2);
    return GetPlayerInfoFromSpawns();
}

void GetOldMatchForNewMaps::GetPlayerSpawns(int maxnumperteam) {
    spawnsList.clear();
    if (!mapdata) return;
    // Sorts a copy, so the map keeps its own order.
    std::vector<MapSpawnSquareData> squares = mapdata->SpawnSquares;
    std::stable_sort(squares.begin(), squares.end(),
                     [](const MapSpawnSquareData& a, const MapSpawnSquareData& b) { return a.O < b.O; });
    std::map<int, int> takenPerTeam;
    for (const MapSpawnSquareData& square : squares) {
        if (static_cast<int>(spawnsList.size()) >= numplayers) break;
        int& taken = takenPerTeam[square.T];
        // With four people and a cap of 2, squares of teams 1, 1, 1, 2, 2 give 1, 1, 2, 2: the
        // third is skipped. Too few usable squares give fewer players.
        if (taken >= maxnumperteam) continue;
        ++taken;
        spawnsList.push_back(square);
    }
}

PlayerInfos GetOldMatchForNewMaps::GetPlayerInfoFromSpawns() const {
    PlayerInfos players;
    int k = 1;
    for (const MapSpawnSquareData& square : spawnsList) {
        auto player = std::make_shared<PlayerInfo>();
        player->PlayerNum = k;
        player->TeamNum = square.T;
        player->LeftOrRight = square.LR;
        player->SpawnPos = square.P;
        player->Name = "Player " + std::to_string(k);
        player->Appearance = PlayerAppearance();
        // Team 1 gets colour 0, team 2 colour 1.
        player->Appearance.Colour = square.T - 1;
        players.push_back(std::move(player));
        ++k;
    }
    return players;
}
