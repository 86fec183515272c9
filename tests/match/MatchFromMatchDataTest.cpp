/*
 * Checks how lobby data becomes a match as one particular device sees it. Lobby builds fresh data
 * out of Seat records, and GetMatch converts it for a given player number. The online fake
 * supplies what the data does not hold: whether this device is spectating and whether the lobby is
 * local. The results cover sides, which swap for a viewer seated on the right, along with
 * ownership, teams, looks and the map.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/MatchFromMatchData.h"
#include "match/OldMatch.h"

namespace matchtest {
namespace {

using MatchFromMatchDataTest = MatchTest;

// Colour, body and the spectator flag keep their defaults; Lobby sets them where a test needs
// them.
PlayerMatchData Seat(int num, int team, const char* name, Coord spawn, LeftRight side, int base) {
    PlayerMatchData seat;
    seat.Num = num;
    seat.Team = team;
    seat.Name = name;
    seat.SpawnPos = spawn;
    seat.LR = side;
    seat.MyBase = base;
    return seat;
}

// A lobby of three: players 1 and 3 seated left on team 1, player 2 right on team 2, and a
// spectator, 4.
MatchData Lobby() {
    MatchData data;
    data.MapData.MapType = DefaultMapType::ArenaDiagonal;
    data.Players = {
        Seat(1, 1, "Ann", {2, 5}, LeftRight::Left, 0), Seat(2, 2, "Bob", {14, 5}, LeftRight::Right, 1),
        Seat(3, 1, "Cid", {2, 3}, LeftRight::Left, 2), Seat(4, 0, "Dee", Coord::Null, LeftRight::Left, 0)};
    // Colour and body get different values, so the test would notice if the two were swapped.
    data.Players[0].Col = 3;
    data.Players[0].Bod = 2;
    data.Players[3].Spec = true;
    return data;
}

TEST_F(MatchFromMatchDataTest, EachDeviceSeesItsOwnSideOnTheLeftAndItsOwnPlayerLocal) {
    struct Case {
        int me;
        bool spectator;
        // Expected values by index into the match's players, which keep the lobby's order with the
        // spectator left out.
        LeftRight sides[3];
        bool local[3];
        bool onMyTeam[3];
    };
    // Viewer 2 sits on the right, so the sides swap for that device: Bob appears on the left, Ann
    // and Cid on the right. Viewers 1 and 4 see the sides as stored. The spectator owns no player
    // and has no team, so both of its flag rows are false.
    const Case cases[] = {
        {1,
         false,
         {LeftRight::Left, LeftRight::Right, LeftRight::Left},
         {true, false, false},
         {true, false, true}},
        {2,
         false,
         {LeftRight::Right, LeftRight::Left, LeftRight::Right},
         {false, true, false},
         {false, true, false}},
        {4,
         true,
         {LeftRight::Left, LeftRight::Right, LeftRight::Left},
         {false, false, false},
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.me);
        // The viewer's number is passed as an argument while spectating is set on the fake, so the
        // two have to be kept in step for each case.
        online->spectator = c.spectator;
        const auto match = MatchFromMatchData::GetMatch(Lobby(), c.me);
        EXPECT_TRUE(match->CustomMatch);
        EXPECT_EQ(match->MatchType, SpecialMatchType::Online);
        ASSERT_EQ(match->Players.size(), 3u) << "the spectator plays no part";
        for (int i = 0; i < 3; ++i) {
            const PlayerInfo& p = *match->Players[i];
            EXPECT_EQ(p.LeftOrRight, c.sides[i]) << i;
            EXPECT_EQ(p.IsRemote(), !c.local[i]) << i;
            EXPECT_EQ(p.OnMyTeam, c.onMyTeam[i]) << i;
        }
        // Bob's stored side is right, so he counts as on the mirrored side for each viewer, even
        // for himself, who sees him on the left. His spawn cell stays (14, 5) and is not swapped
        // with the view.
        const PlayerInfo& bob = *match->Players[1];
        EXPECT_TRUE(bob.OnMirroredSide);
        EXPECT_EQ(bob.HomeBaseID, 1);
        EXPECT_EQ(bob.TeamNum, 2);
        EXPECT_EQ(bob.SpawnPos, Coord(14, 5));
        EXPECT_EQ(match->Players[0]->Appearance.Colour, 3);
        EXPECT_EQ(match->Players[0]->Appearance.BodyNum, 2);
        EXPECT_EQ(match->Map->MapType, DefaultMapType::ArenaDiagonal);
    }
}

TEST_F(MatchFromMatchDataTest, ARandomChoicePlaysTheDrawnMapAndALocalLobbyALocalMatch) {
    MatchData data = Lobby();
    data.MapData.MapType = DefaultMapType::Random;
    // The drawn map travels as a number beside the choice and is used when the choice is Random.
    data.MapData.Rand = int(DefaultMapType::ArenaSidewar);
    online->local = true;
    const auto match = MatchFromMatchData::GetMatch(data, 1);
    EXPECT_EQ(match->Map->MapType, DefaultMapType::ArenaSidewar);
    EXPECT_EQ(data.MapData.MapType, DefaultMapType::Random) << "the lobby keeps its choice";
    EXPECT_EQ(match->MatchType, SpecialMatchType::Local);

    // 99 matches no built-in map. The conversion falls back to Arena and logs that, rather than
    // failing.
    data.MapData.Rand = 99;
    EXPECT_EQ(MatchFromMatchData::GetMatch(data, 1)->Map->MapType, DefaultMapType::Arena);
    EXPECT_TRUE(log.Contains("no built-in map"));
}

}  // namespace
}  // namespace matchtest
