// Two against two through the lobby: a host and three joining players on a custom map of four
// seats, and a spectator, five game processes on a real server (LobbyProcesses.h). The host picks
// the map from its custom tab, pairs the teams anew by dragging, and everyone plays a round to the
// same winner, comes back to the same scores, readies up again and plays the next; the host
// leaves and the rest are told.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "LobbyProcesses.h"
#include "maps/DefaultMapData.h"
#include "maps/DefaultMapType.h"
#include "maps/MapLoader.h"
#include "maps/MapSerializer.h"
#include "match/SpecialMatchType.h"

namespace lobbytest {
namespace {

// The Arena with the first two seats of each team only.
MapData TwoPairs() {
    std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(DefaultMapData::Arena(), "Arena");
    EXPECT_TRUE(map);
    if (!map) return {};
    MapLoader::AddDefaults(*map, DefaultMapType::Arena, SpecialMatchType::Online);
    std::erase_if(map->SpawnSquares, [](const MapSpawnSquareData& seat) { return seat.O > 2; });
    map->Custom = true;
    map->Name = "Two Pairs";
    return *map;
}

TEST_F(LobbyProcessTest, TwoAgainstTwoAndASpectatorPlayTwoRoundsOnAFourSeatMap) {
    const MapData map = TwoPairs();
    ASSERT_EQ(map.SpawnSquares.size(), 4u);
    for (const char* device : {"probe", "host"}) AddCustomMap(device, map);
    const Json tabs = Layout(Json::array(), "tabs");
    Json pick = Json::array();
    Click(pick, 5, ControlAt(tabs, "name", "Custom"));
    Click(pick, 15, ControlAt(tabs, "label", "Arena"));  // the list's first row, here the custom map
    const Json layout = Layout(pick);
    ASSERT_EQ(layout["seats"], 4) << layout.dump();

    // Seated as they came: the host and Bo (member 3) for team 1, Ann (2) and Cy (4) for team 2;
    // the spectator is member 5.
    Json host = pick;
    // The teams paired anew: Bo swaps with Ann, then the host with Cy, whose raid from the host's
    // seat wins it for team 1 (Cy and Ann) against Bo and the host.
    Drag(host, 60, SeatAt(layout, 1, 1), SeatAt(layout, 2, 0));
    Drag(host, 90, SeatAt(layout, 1, 0), SeatAt(layout, 2, 1));
    Click(host, 120, ControlAt(layout, "name", "ReadyButton"));
    // Back from the first round, everyone readies up again on the screen that came back (each
    // launch has time to spare on a loaded machine).
    Click(host, 630, ControlAt(layout, "name", "ReadyButton"));
    host.push_back({{"frame", 1400}, {"key", "Escape"}, {"do", "Tap"}});
    Json player = JoinTheFirstListed();
    Click(player, 60, ControlAt(layout, "name", "ReadyButton"));
    Click(player, 600, ControlAt(layout, "name", "ReadyButton"));
    Merge(player, Raid(4, 3));  // in each round

    // The others run on past the host's leaving.
    const std::vector<Json> reports = PlayLobby({{"host", "host", host, 1500},
                                                 {"ann", "join", player, 2000},
                                                 {"bo", "join", player, 2000},
                                                 {"cy", "join", player, 2000},
                                                 {"watcher", "spectate", JoinTheFirstListed(), 2000}});
    const Json back = RoundsAlike(reports, 2);
    ASSERT_EQ(back.size(), 5u) << back.dump();
    for (const Json& r : reports) {
        EXPECT_EQ(r["lastLobby"]["map"], static_cast<int>(DefaultMapType::Custom)) << r.dump();
        EXPECT_EQ(r["lastLobby"]["seats"], 4);
    }
    const auto expectMember = [&](int number, int team, int score) {
        const Json* m = MemberOf(back, number);
        ASSERT_TRUE(m) << number;
        EXPECT_EQ((*m)["team"], team) << number;
        EXPECT_EQ((*m)["score"], score) << number;
        EXPECT_FALSE((*m)["spectator"]) << number;
    };
    expectMember(4, 1, 2);
    expectMember(2, 1, 2);
    expectMember(3, 2, 0);
    expectMember(1, 2, 0);
    ASSERT_TRUE(MemberOf(back, 5));
    EXPECT_TRUE((*MemberOf(back, 5))["spectator"]);
    EXPECT_EQ((*MemberOf(back, 5))["score"], 0);
    for (std::size_t i = 1; i < reports.size(); ++i) ExpectToldTheHostLeft(reports[i]);
}

}  // namespace
}  // namespace lobbytest
