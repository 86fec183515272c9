// The lobby's seats: the seat rule for arrivals, and the host dragging members between seats, to
// the spectators and onto the kick box.
#include "OnlineFixture.h"

#include "online/MatchManager.h"
#include "online/SpawnManager.h"

namespace onlinetest {
namespace {

struct Seat {
    int team, order, x;
};

class LobbySeatsTest : public OnlineTest {
protected:
    LobbySeatsTest() {
        MatchManager::Hosting();
        MatchManager::LobbySession = false;
    }
    ~LobbySeatsTest() override { MatchManager::Joining(); }

    static void Seats(const std::vector<Seat>& seats) {
        SpawnManager::NewPreview();
        for (const Seat& s : seats)
            LobbySpawnSquare{}.Init({Coord{s.x, 0}, s.team, s.order, s.x < 8 ? LeftRight::Left : LeftRight::Right});
    }
    // Adds a member straight to the record and seats it by the rule.
    static PlayerMatchData& Arrive(int num) {
        PlayerMatchData p;
        p.Num = num;
        p.Name = "P" + std::to_string(num);
        MatchData& lobby = MatchManager::PendingMatchData();
        lobby.AddPlayer(p);
        SpawnManager::NewPlayerArrived(*lobby.GetPlayer(num));
        return *lobby.GetPlayer(num);
    }
};

TEST_F(LobbySeatsTest, ArrivalsTakeTheFirstFreeSeatOfTheEmptiestTeam) {
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        int before;  // members seated first
        int team, base;  // where the next arrival sits (team 0: spectator)
    };
    const std::vector<Case> cases = {
        {"the emptier team", {{1, 0, 1}, {1, 1, 2}, {2, 0, 10}, {2, 1, 11}}, 1, 2, 0},
        {"a tie goes to the lower team", {{1, 0, 1}, {1, 1, 2}, {2, 0, 10}, {2, 1, 11}}, 2, 1, 1},
        {"a full team is skipped", {{1, 0, 1}, {2, 0, 10}, {2, 1, 11}}, 2, 2, 1},
        {"seats by ascending order", {{1, 3, 1}, {1, 1, 2}, {1, 2, 3}}, 0, 1, 1},
        {"every seat taken: a spectator", {{1, 0, 1}, {2, 0, 10}}, 2, 0, 0},
    };
    for (const Case& c : cases) {
        MatchManager::Clear();
        Seats(c.seats);
        for (int i = 0; i < c.before; ++i) Arrive(10 + i);
        const PlayerMatchData& next = Arrive(99);
        if (c.team == 0) {
            EXPECT_TRUE(next.Spec) << c.name;
            EXPECT_EQ(next.SpawnPos, Coord::Null) << c.name;
        } else {
            EXPECT_FALSE(next.Spec) << c.name;
            EXPECT_EQ(next.Team, c.team) << c.name;
            EXPECT_EQ(next.MyBase, c.base) << c.name;
        }
    }
}

TEST_F(LobbySeatsTest, ReseatingKeepsAFreeFormerSeatAndOrdersByArrival) {
    Seats({{1, 0, 1}, {2, 0, 10}});
    Arrive(1);
    Arrive(2);
    EXPECT_EQ(MatchManager::PendingMatchData().GetPlayer(1)->Team, 1);
    EXPECT_EQ(MatchManager::PendingMatchData().GetPlayer(2)->Team, 2);
    // A new map whose seat at b's cell is team 1's: b keeps the cell, a takes what is left.
    Seats({{1, 0, 10}, {2, 0, 1}, {3, 0, 5}});
    std::swap(MatchManager::PendingMatchData().Players[0], MatchManager::PendingMatchData().Players[1]);
    MatchManager::ReSetPlayerDataSpawnPositions();
    const MatchData& lobby = MatchManager::PendingMatchData();
    EXPECT_EQ(lobby.GetPlayer(2)->SpawnPos, (Coord{10, 0}));
    EXPECT_EQ(lobby.GetPlayer(2)->Team, 1);
    EXPECT_EQ(lobby.GetPlayer(1)->SpawnPos, (Coord{1, 0}));
    EXPECT_EQ(lobby.GetPlayer(1)->Team, 2);
}

TEST_F(LobbySeatsTest, TheHostDragsMembersBetweenSeatsSpectatorsAndTheKickBox) {
    Seats({{1, 0, 1}, {2, 0, 10}, {2, 1, 11}});
    Arrive(1);
    Arrive(2);
    Arrive(3);
    MatchManager::ReCreateLobbyPlayers();
    MatchData& lobby = MatchManager::PendingMatchData();

    // Onto an occupied seat: the two swap seat values.
    SpawnManager::MouseDownOnLobbyPlayer(2);
    SpawnManager::MouseUpOnLobbyPlayer(2, {1, 0}, false);
    EXPECT_EQ(lobby.GetPlayer(2)->Team, 1);
    EXPECT_EQ(lobby.GetPlayer(1)->Team, 2);
    EXPECT_EQ(lobby.GetPlayer(1)->SpawnPos, (Coord{10, 0}));

    // Back onto its own seat: it keeps it.
    SpawnManager::MouseDownOnLobbyPlayer(3);
    SpawnManager::MouseUpOnLobbyPlayer(3, {11, 0}, false);
    EXPECT_EQ(lobby.GetPlayer(3)->SpawnPos, (Coord{11, 0}));
    EXPECT_TRUE(SpawnManager::SeatAt({11, 0})->Occupied);

    // Off the seats: a spectator, its seat free for the next one.
    SpawnManager::MouseDownOnLobbyPlayer(3);
    SpawnManager::MouseUpOnLobbyPlayer(3, {5, 5}, false);
    EXPECT_TRUE(lobby.GetPlayer(3)->Spec);
    EXPECT_FALSE(SpawnManager::SeatAt({11, 0})->Occupied);

    // A spectator onto a taken seat changes nothing.
    SpawnManager::MouseDownOnLobbyPlayer(3);
    SpawnManager::MouseUpOnLobbyPlayer(3, {1, 0}, false);
    EXPECT_TRUE(lobby.GetPlayer(3)->Spec);
    EXPECT_EQ(lobby.GetPlayer(2)->SpawnPos, (Coord{1, 0}));

    // Onto the kick box: another member is kicked, the host itself only spectates.
    SpawnManager::MouseUpOnLobbyPlayer(3, {5, 5}, true);
    EXPECT_TRUE(MatchManager::LobbyPlayers.at(3).Hidden);
    EXPECT_NE(lobby.GetPlayer(3), nullptr);  // until its departure is reported
    SpawnManager::MouseDownOnLobbyPlayer(1);
    SpawnManager::MouseUpOnLobbyPlayer(1, {5, 5}, true);
    EXPECT_TRUE(lobby.GetPlayer(1)->Spec);
    EXPECT_FALSE(MatchManager::LobbyPlayers.at(1).Hidden);
}

TEST_F(LobbySeatsTest, OnlySeatedTeamsAndTheirReadinessLaunch) {
    Seats({{1, 0, 1}, {2, 0, 10}});
    Arrive(1);
    Arrive(2);
    MatchManager::PlayerSpawnMovedToSpectator(1, true);
    MatchManager::PlayerSpawnMovedToSpectator(2, true);
    EXPECT_EQ(MatchManager::HowManyTeamsInGame(), 0);
    MatchManager::OtherPlayerIsReady(1, true);
    MatchManager::OtherPlayerIsReady(2, true);
    EXPECT_FALSE(MatchManager::PendingMatchData().InProgress);  // nobody seated: no launch

}

}  // namespace
}  // namespace onlinetest
