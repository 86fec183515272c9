// The local multi-player pieces of event mode and the lobby: the match the wizard builds from a
// map's spawn squares, the players-per-team counter, the adder of extra local players and the
// seating check.

#include <gtest/gtest.h>

#include <memory>

#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/event/EventMapLists.h"
#include "frontend/event/GetOldMatchForNewMaps.h"
#include "frontend/event/TestAssignSpawns.h"
#include "match/AddPlayerToLocalLobby.h"
#include "match/LocalMatchCoordination.h"
#include "match/LocalMultiMulti.h"

namespace {

// Each square's x is what the seating test recognises it by, so squares within one case need
// different x values. The team doubles as the second coordinate, and every team but 1 faces as the
// right side.
MapSpawnSquareData Square(int team, int order, int x) {
    return {Coord{x, team}, team, order, team == 1 ? LeftRight::Left : LeftRight::Right};
}

// Online() reaches a program-wide service, so the local one is installed for each test and a plain
// one is put in its place afterwards. NewLobby restarts the numbering of added players, which is
// static and would otherwise carry over from an earlier test. The log is declared before the world
// and so is destroyed after it.
class LocalSetUpTest : public ::testing::Test {
protected:
    LocalSetUpTest() {
        Service<OnlineServices>::Install(std::make_unique<LocalMatchCoordination>());
        AddPlayerToLocalLobby::NewLobby();
    }
    ~LocalSetUpTest() override { Service<OnlineServices>::Install(std::make_unique<OnlineServices>()); }

    engine::LogCapture log;
    engine::World world;
};

// The length of seats is also the expected number of players, which is below people when the
// squares run out.
struct SeatCase {
    const char* name;
    int people;
    EventGameMode mode;
    std::vector<MapSpawnSquareData> squares;
    // Per player k (from 1): team and the x of its square.
    std::vector<std::pair<int, int>> seats;
};

// Squares are filled by rising order, and by their place in the map's list where orders are equal.
// In the first case the order 1 squares of teams 1 and 2 come first, x 10 and 20, then those of
// order 2, x 11 and 21; by then all four people are seated and the order 3 squares stay empty. In
// the last case two squares seat two of the four people and no player is made for the rest.
TEST_F(LocalSetUpTest, ACustomMapSeatsPlayersInSquareOrderWithinTheTeamLimit) {
    const SeatCase cases[] = {
        {"four in teams of two",
         4,
         EventGameMode::Team,
         {Square(1, 1, 10), Square(1, 2, 11), Square(1, 3, 12), Square(2, 1, 20), Square(2, 2, 21), Square(2, 3, 22)},
         {{1, 10}, {2, 20}, {1, 11}, {2, 21}}},
        {"three for themselves",
         3,
         EventGameMode::FFA,
         {Square(1, 1, 10), Square(1, 2, 11), Square(2, 1, 20), Square(3, 1, 30), Square(4, 1, 40)},
         {{1, 10}, {2, 20}, {3, 30}}},
        {"equal orders keep the map's order",
         2,
         EventGameMode::Team,
         {Square(2, 1, 20), Square(1, 1, 10)},
         {{2, 20}, {1, 10}}},
        {"fewer squares than people",
         4,
         EventGameMode::FFA,
         {Square(1, 1, 10), Square(2, 1, 20)},
         {{1, 10}, {2, 20}}},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = std::make_shared<MapData>();
        map->SpawnSquares = c.squares;
        const auto match = GetOldMatchForNewMaps().GetMatch(c.people, c.mode, DefaultMapType::Custom, map);
        // Fatal on a mismatch, because the loop below indexes both lists by the same k.
        ASSERT_EQ(match->Players.size(), c.seats.size());
        for (std::size_t k = 0; k < c.seats.size(); ++k) {
            const PlayerInfo& player = *match->Players[k];
            EXPECT_EQ(player.PlayerNum, static_cast<int>(k) + 1);
            EXPECT_EQ(player.Name, "Player " + std::to_string(k + 1));
            EXPECT_EQ(player.TeamNum, c.seats[k].first);
            EXPECT_EQ(player.SpawnPos.x, c.seats[k].second);
            // Colours count from 0 and teams from 1, so team 1 gets colour 0.
            EXPECT_EQ(player.Appearance.Colour, c.seats[k].first - 1);
            EXPECT_EQ(player.LeftOrRight, c.seats[k].first == 1 ? LeftRight::Left : LeftRight::Right);
        }
        EXPECT_EQ(match->MatchType, SpecialMatchType::Local);
        // Compares pointers: the match and the pending data must both refer to this very map, not
        // to a copy. Since every case has a new map, a pending map left from the case before would
        // fail the next check.
        EXPECT_EQ(match->Map->MapData, map);
        EXPECT_EQ(Online().PendingMatchData()->MapData.MapData, map);
    }
}

// A built-in type needs no map data, so null is passed. Six people give three on team 1 and three
// on the other side.
TEST_F(LocalSetUpTest, ABuiltInMapTypeHasTwoSidesOfHalfThePeople) {
    const auto match = GetOldMatchForNewMaps().GetMatch(6, EventGameMode::Team, DefaultMapType::ArenaSidewar, nullptr);
    ASSERT_EQ(match->Players.size(), 6u);
    int left = 0;
    for (const auto& player : match->Players) left += player->TeamNum == 1 ? 1 : 0;
    EXPECT_EQ(left, 3);
    EXPECT_EQ(match->Map->MapType, DefaultMapType::ArenaSidewar);
    EXPECT_EQ(Online().PendingMapType(), static_cast<int>(DefaultMapType::ArenaSidewar));
}

TEST(EventMapListsTest, EachCaseOffersItsMapsInOrder) {
    // Turns each entry into one string so that a whole list, order included, compares at once: a
    // built-in map becomes "type" and its number, a custom one its name.
    const auto names = [](int people, EventGameMode mode) {
        std::vector<std::string> shown;
        for (const EventMapEntry& entry : EventMapLists::For(people, mode))
            shown.push_back(entry.Source == EventMapSource::BuiltInType ? "type " + std::to_string(static_cast<int>(entry.Type))
                                                                         : entry.Name);
        return shown;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(2, EventGameMode::Team), (V{"type 0", "Energy Cube", "Base trade", "corner pocket"}));
    EXPECT_EQ(names(4, EventGameMode::Team), (V{"type 0", "type 6", "Big Arena", "Base trade"}));
    EXPECT_EQ(names(4, EventGameMode::FFA), (V{"4 player FFA"}));
    EXPECT_EQ(names(6, EventGameMode::FFA), (V{"6 Player FFA"}));
    // front() needs a list that is not empty, so this also relies on five people having a map when
    // each plays alone.
    EXPECT_EQ(EventMapLists::For(5, EventGameMode::FFA).front().Source, EventMapSource::CustomFile);
    // A count without maps gives an empty list, with no fallback to another count's maps.
    EXPECT_TRUE(EventMapLists::For(5, EventGameMode::Team).empty());
    EXPECT_TRUE(EventMapLists::For(8, EventGameMode::Team).empty());
}

TEST_F(LocalSetUpTest, ThePlayersPerTeamCounterStaysWithinOneToThirtySix) {
    auto* counter = world.CreateGameObject("counter")->AddComponent<LocalMultiMulti>();
    counter->howManyText = world.CreateGameObject("text")->AddComponent<engine::Text>();
    counter->Decrease();
    EXPECT_EQ(counter->NumPlayersPerTeam, 1);
    EXPECT_EQ(counter->howManyText->text, "1V1");
    counter->Increase();
    EXPECT_EQ(counter->howManyText->text, "2V2");
    // From 2, forty more steps would reach 42, so the counter has to stop at 36 on the way.
    for (int i = 0; i < 40; ++i) counter->Increase();
    EXPECT_EQ(counter->NumPlayersPerTeam, 36);
    EXPECT_EQ(counter->howManyText->text, "36V36");
}

TEST_F(LocalSetUpTest, ExtraLocalPlayersAreNumberedOnFromTwoUntilANewLobby) {
    AddPlayerToLocalLobby::AddOne();
    AddPlayerToLocalLobby::AddOne();
    // A reference to the pending match's own list, read before NewLobby is called below.
    const std::vector<PlayerMatchData>& players = Online().PendingMatchData()->Players;
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].Num, 2);
    EXPECT_EQ(players[0].Name, "player 2");
    EXPECT_EQ(players[1].Num, 3);
    EXPECT_EQ(players[1].Name, "player 3");
    EXPECT_FALSE(players[1].Host);
    AddPlayerToLocalLobby::NewLobby();
    // The next number had moved past 3; a new lobby sets it back to 2.
    EXPECT_EQ(AddPlayerToLocalLobby::startIndex, 2);
}

// An empty component that serves as a tag, so the marks can be found by type and counted.
struct SeatMark : engine::Component {};

TEST_F(LocalSetUpTest, TheSeatingCheckMarksEverySeatInFrontOfItself) {
    // The check spawns its marks by template name, so the name must be registered, and the fields
    // below set, before the frame that places them.
    engine::Templates::Register("TestSeatMark", [](engine::GameObject& root) { root.AddComponent<SeatMark>(); });
    auto* check = world.CreateGameObject("check")->AddComponent<TestAssignSpawns>();
    check->transform().SetPosition({3, 5, 0});
    check->CirclePrefab = "TestSeatMark";
    check->numberToTest = 3;
    world.RunFrame();
    std::vector<engine::Vector3> marks;
    for (const SeatMark* mark : world.FindObjectsOfType<SeatMark>()) marks.push_back(mark->transform().position());
    // Three in a line two cells ahead (x 5), spread across y about the start's row.
    ASSERT_EQ(marks.size(), 3u);
    // The check stands at x 3, and two cells ahead is 5.
    for (const engine::Vector3& at : marks) EXPECT_EQ(at.x, 5);
    // Tests that the marks do not share one spot without fixing the distance between them.
    EXPECT_NE(marks[0].y, marks[1].y);
}

}  // namespace
