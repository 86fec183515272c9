/*
 * Creates the records of a local match and builds matches straight from them, with no arena
 * played. The inputs that CreateLocalPlayerinfo does not take as arguments, the display name and
 * the local colour, come from shared state, so the tests set them before each call. The later
 * tests hand the records to OldMatch and check its scores, its votes and the mirroring of seats.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/OldMatch.h"
#include "match/PlayerInfoFromNET.h"

namespace matchtest {
namespace {

using PlayerRecordsTest = MatchTest;

TEST_F(PlayerRecordsTest, LocalRecordsAlternateSidesAndSeatInFrontOfTheBases) {
    // The second argument counts players a side, so 2 gives four records.
    const PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 2);
    ASSERT_EQ(players.size(), 4u);
    struct Expected {
        int num, team, base;
        LeftRight side;
        Coord seat;
    };
    // Odd numbers go to team 1 on the left, even ones to team 2 on the right, and the base index
    // is the team less one. Two a side sit in rows 3 and 7.
    const Expected expected[] = {{1, 1, 0, LeftRight::Left, {2, 3}},
                                 {2, 2, 1, LeftRight::Right, {14, 3}},
                                 {3, 1, 0, LeftRight::Left, {2, 7}},
                                 {4, 2, 1, LeftRight::Right, {14, 7}}};
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerInfo& p = *players[i];
        EXPECT_EQ(p.PlayerNum, expected[i].num);
        EXPECT_EQ(p.TeamNum, expected[i].team);
        EXPECT_EQ(p.HomeBaseID, expected[i].base);
        EXPECT_EQ(p.LeftOrRight, expected[i].side);
        EXPECT_EQ(p.SpawnPos, expected[i].seat);
        EXPECT_EQ(p._LocalOrRemote, LocalOrRemote::Local);
    }
    EXPECT_TRUE(PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 0).empty());
}

TEST_F(PlayerRecordsTest, GeneratedOrMissingNamesShowAsUnnamed) {
    // Each case pairs the display name with the name expected for player 1. An absent name, an
    // empty one and a generated one with digits at its end all show alike; player 2's name does
    // not depend on them.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {std::nullopt, "Unnamed"}, {"", "Unnamed"}, {"Zaptortron4471", "Unnamed"}, {"Kiri", "Kiri"}};
    for (const auto& [display, shown] : cases) {
        online->displayName = display;
        const PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1);
        EXPECT_EQ(players[0]->Name, shown) << display.value_or("(none)");
        EXPECT_EQ(players[1]->Name, "ZaptorTron");
    }
}

TEST_F(PlayerRecordsTest, TheRightPlayerNeverWearsTheLocalColour) {
    struct Case {
        int local;
        std::optional<int> right;
        int expected;
    };
    // With no colour asked for on the right, it gets 1, or 0 if the local player wears 1. A colour
    // that clashes is replaced, 0 by 1, 1 by 0 and 7 by -7, while 5 beside a local 2 is kept.
    const Case cases[] = {{0, std::nullopt, 1}, {1, std::nullopt, 0}, {3, std::nullopt, 1},
                          {0, 0, 1},            {1, 1, 0},            {7, 7, -7},
                          {2, 5, 5}};
    for (const Case& c : cases) {
        Refs::Ref->LocalAppearance.Colour = c.local;
        const PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(c.right, 1);
        EXPECT_EQ(players[0]->Appearance.Colour, c.local);
        EXPECT_EQ(players[1]->Appearance.Colour, c.expected) << "local " << c.local;
    }
}

TEST_F(PlayerRecordsTest, ANewMatchScoresEveryTeamAndClearsTheLobbyUnlessItIsCustom) {
    // Two a side make four players in two teams: scores are kept per team, votes to restart per
    // player.
    OldMatch local(PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 2), false);
    EXPECT_EQ(online->clears, 1);
    ASSERT_EQ(local.Scores.size(), 2u);
    EXPECT_EQ(local.Scores.begin()->first, 1);
    EXPECT_EQ(local.Scores.at(2), 0);
    EXPECT_EQ(local.CurrentRound.RestartCommands.size(), 4u);
    EXPECT_FALSE(local.CurrentRound.CheckAllGaveRestartCommand());
    EXPECT_EQ(local.Map->MapType, DefaultMapType::Arena);

    // The count of clears stays at the 1 left by the first match, so the custom match added none.
    OldMatch custom(PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1), true);
    EXPECT_EQ(online->clears, 1);
    EXPECT_TRUE(custom.CustomMatch);
}

TEST_F(PlayerRecordsTest, MirroringSpawnsTwiceRestoresThemAndLeavesUnseatedRecordsAlone) {
    OldMatch m(PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1), false);
    // A record fresh from its constructor has no seat. It is checked after the first mirroring
    // too, since a second one could undo a wrong move and hide it.
    m.Players.push_back(std::make_shared<PlayerInfo>());
    m.MirrorSpawns();
    // Columns 2 and 14 change places while row 5, the seat row for one a side, stays.
    EXPECT_EQ(m.Players[0]->SpawnPos, Coord(14, 5));
    EXPECT_EQ(m.Players[1]->SpawnPos, Coord(2, 5));
    EXPECT_EQ(m.Players[2]->SpawnPos, Coord::Null);
    m.MirrorSpawns();
    EXPECT_EQ(m.Players[0]->SpawnPos, Coord(2, 5));
    EXPECT_EQ(m.Players[2]->SpawnPos, Coord::Null);
}

}  // namespace
}  // namespace matchtest
