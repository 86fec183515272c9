/*
 * Keeps the lobby's seats and decides who sits where. Squares register themselves into two linked
 * tables, one by position that owns the occupancy and one listing each team's positions in seat
 * order. Seating a player writes both the seat and the player's record, so the two agree
 * afterwards. Dragging takes two steps: mouse-down frees the seat, and mouse-up seats, swaps,
 * kicks or benches the player.
 */
#include "online/SpawnManager.h"

#include <algorithm>

#include "online/MatchManager.h"

// The fields must be set before registering, since they supply the key and the sort order.
// SpawnSpawned stores a copy, so later occupancy is kept in the manager's table and not in this
// object.
void LobbySpawnSquare::Init(const MapSpawnSquareData& spawndata) {
    Position = spawndata.P;
    Team = spawndata.T;
    LeftOrRight = spawndata.LR;
    Order = spawndata.O;
    SpawnManager::SpawnSpawned(*this);
}

void LobbySpawnSquare::PlayerAdded(PlayerMatchData& pdata) {
    pdata.Team = Team;
    pdata.LR = LeftOrRight;
    pdata.Spec = false;
    pdata.MyBase = Order;
    pdata.SpawnPos = Position;
    currentPlayer = pdata.Num;
    Occupied = true;
}

void LobbySpawnSquare::PlayerRemoved() {
    currentPlayer = 0;
    Occupied = false;
}

// Both tables are emptied together, because positions from the team lists are looked up in the
// other with at(), which throws on a missing entry.
void SpawnManager::NewPreview() {
    spawnsByPosition_.clear();
    spawnsByTeamAndOrder_.clear();
}

void SpawnManager::SpawnSpawned(const LobbySpawnSquare& newSpawnZone) {
    // A second square on the same position is ignored and the first one stays, so no cell is
    // listed twice. The insertion must also precede the sort, whose comparison reads each square's
    // order from this table.
    if (!spawnsByPosition_.emplace(newSpawnZone.Position, newSpawnZone).second) return;
    std::vector<Coord>& team = spawnsByTeamAndOrder_[newSpawnZone.Team];
    team.push_back(newSpawnZone.Position);
    std::stable_sort(team.begin(), team.end(),
                     [](Coord a, Coord b) { return spawnsByPosition_.at(a).Order < spawnsByPosition_.at(b).Order; });
}

std::vector<Coord> SpawnManager::Seats() {
    std::vector<Coord> seats;
    for (const auto& [team, cells] : spawnsByTeamAndOrder_) seats.insert(seats.end(), cells.begin(), cells.end());
    return seats;
}

LobbySpawnSquare* SpawnManager::SeatAt(Coord pos) {
    const auto found = spawnsByPosition_.find(pos);
    return found == spawnsByPosition_.end() ? nullptr : &found->second;
}

void SpawnManager::NewPlayerArrived(PlayerMatchData& pdata) {
    if (pdata.SpawnPos == Coord::Null) AutoAssignBase(pdata);
    else ReAssignOldBase(pdata);
}

// Gives a player back the seat named in its record if that seat exists on the current map and is
// free; otherwise it is seated like a newcomer.
void SpawnManager::ReAssignOldBase(PlayerMatchData& pdata) {
    LobbySpawnSquare* seat = SeatAt(pdata.SpawnPos);
    if (seat && !seat->Occupied) seat->PlayerAdded(pdata);
    else AutoAssignBase(pdata);
}

void SpawnManager::AutoAssignBase(PlayerMatchData& pdata) {
    if (const std::optional<int> team = GetTeamWithLeastPlayers()) AssignToThisTeam(pdata, *team);
    else MatchManager::PlayerSpawnMovedToSpectator(pdata.Num, true);
}

std::optional<int> SpawnManager::GetTeamWithLeastPlayers() {
    std::optional<int> least;
    std::size_t leastCount = 1000;
    for (const auto& [team, cells] : spawnsByTeamAndOrder_) {  // ascending team numbers
        const auto occupied = static_cast<std::size_t>(
            std::count_if(cells.begin(), cells.end(), [](Coord c) { return spawnsByPosition_.at(c).Occupied; }));
        // Full teams are skipped however few players they have: with team 1 at 2 of 3 seats and
        // team 2 at 1 of 1, team 1 is chosen.
        if (occupied >= cells.size()) continue;
        // The strict comparison gives a tie to the lower team number. When no team has a free seat
        // the result stays empty, and AutoAssignBase makes the player a spectator.
        if (occupied < leastCount) {
            leastCount = occupied;
            least = team;
        }
    }
    return least;
}

void SpawnManager::AssignToThisTeam(PlayerMatchData& pdata, int team) {
    for (Coord cell : spawnsByTeamAndOrder_[team]) {
        LobbySpawnSquare& seat = spawnsByPosition_.at(cell);
        if (seat.Occupied) continue;
        seat.PlayerAdded(pdata);
        return;
    }
}

void SpawnManager::PlayerLeft(const PlayerMatchData& pdata) {
    // The occupant is compared as well as the position, so a record with an outdated position
    // cannot empty a seat that now belongs to someone else.
    if (LobbySpawnSquare* seat = SeatAt(pdata.SpawnPos); seat && seat->currentPlayer == pdata.Num) seat->PlayerRemoved();
}

// Empties the seats but keeps the squares, unlike NewPreview; the players' own records are not
// touched.
void SpawnManager::Clear() {
    for (auto& [cell, seat] : spawnsByPosition_) seat.PlayerRemoved();
}

// Frees the seat but leaves SpawnPos in the record, which lets mouse-up find the former seat for a
// swap. A plain move relies on this step too, as mouse-up does not free the old seat itself.
void SpawnManager::MouseDownOnLobbyPlayer(int playernum) {
    const PlayerMatchData* pdata = MatchManager::PendingMatchData().GetPlayer(playernum);
    if (pdata && !pdata->Spec) PlayerLeft(*pdata);
}

void SpawnManager::MouseUpOnLobbyPlayer(int playernum, Coord cell, bool overKickBox) {
    MatchData& lobby = MatchManager::PendingMatchData();
    PlayerMatchData* dragged = lobby.GetPlayer(playernum);
    if (!dragged) return;
    LobbySpawnSquare* seat = SeatAt(cell);
    if (!seat) {
        // The local player dropped on the kick box is not kicked but becomes a spectator, like any
        // player dropped off the seats.
        if (overKickBox && playernum != MatchManager::MyPeerID()) return MatchManager::KickPlayer(playernum);
        return MatchManager::PlayerSpawnMovedToSpectator(playernum, false);
    }
    if (seat->Occupied && seat->currentPlayer != playernum) {
        PlayerMatchData* other = lobby.GetPlayer(seat->currentPlayer);
        // A spectator dropped on a taken seat leaves its occupant nowhere to go: nothing changes.
        if (!other || dragged->Spec) return;
        // Must be read before PlayerAdded overwrites the dragged player's SpawnPos. If player 1
        // from seat A lands on player 2 in seat B, B takes player 1 and A then takes player 2;
        // without a former seat, player 2 becomes a spectator.
        LobbySpawnSquare* former = SeatAt(dragged->SpawnPos);
        seat->PlayerAdded(*dragged);
        if (former) former->PlayerAdded(*other);
        else MatchManager::PlayerSpawnMovedToSpectator(other->Num, true);
    } else {
        seat->PlayerAdded(*dragged);
    }
    MatchManager::PlayerSpawnMoved();
}
