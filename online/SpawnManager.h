#pragma once
// The lobby preview's seats: every spawn square of the chosen map is a seat that decides a seated
// member's team, side and home base. A member keeps the seat it had when that cell is a free seat
// of the current map; otherwise it takes the first free seat of the team with the fewest members
// (the lower team number on a tie), or spectates when every seat is taken. The tables belong to
// one preview: NewPreview forgets them.

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Coord.h"
#include "maps/MapSpawnSquareData.h"
#include "match/PlayerMatchData.h"

struct LobbySpawnSquare {
    int Team = 0;
    LeftRight LeftOrRight = LeftRight::Left;
    int Order = 0;
    Coord Position;
    bool Occupied = false;
    int currentPlayer = 0;  // the seated member's number while Occupied

    void Init(const MapSpawnSquareData& spawndata);
    // The record takes the seat's team, side, order and cell.
    void PlayerAdded(PlayerMatchData& pdata);
    // The record keeps its seat values.
    void PlayerRemoved();
};

class SpawnManager {
public:
    SpawnManager() = delete;

    // A new preview: no seats until its spawn squares register.
    static void NewPreview();
    static void SpawnSpawned(const LobbySpawnSquare& newSpawnZone);
    static LobbySpawnSquare* SeatAt(Coord pos);
    static std::size_t SeatCount() { return spawnsByPosition_.size(); }
    // Every seat's cell, team by team in seat order.
    static std::vector<Coord> Seats();

    static void NewPlayerArrived(PlayerMatchData& pdata);
    static void ReAssignOldBase(PlayerMatchData& pdata);
    static void AutoAssignBase(PlayerMatchData& pdata);
    static std::optional<int> GetTeamWithLeastPlayers();
    static void AssignToThisTeam(PlayerMatchData& pdata, int team);
    static void PlayerLeft(const PlayerMatchData& pdata);
    // Frees every seat; the seats stay registered.
    static void Clear();

    // The host drags a member: its seat is freed at the press, and at the release over `cell` it
    // takes that seat (swapping with its occupant), or with no seat there spectates, or over the
    // kick box (another member only) is kicked.
    static void MouseDownOnLobbyPlayer(int playernum);
    static void MouseUpOnLobbyPlayer(int playernum, Coord cell, bool overKickBox);

private:
    inline static std::unordered_map<Coord, LobbySpawnSquare> spawnsByPosition_;
    // Cells of each team's seats, by ascending order (stable for equal orders).
    inline static std::map<int, std::vector<Coord>> spawnsByTeamAndOrder_;
};
