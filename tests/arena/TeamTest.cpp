/*
 * Checks the rules of teams: colours and bodies handed out as members join, who has won, and what
 * becomes of a team's zones and blocks once members die. A team is made from its first member's
 * record, and later members take over its colour. The death of the last living member ends the
 * team's zones, and its blocks too if the game options say so. BlockTransferrer covers the milder
 * case, where a team-mate still lives and inherits the blocks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ArenaFixture.h"
#include "arena/BlockTransferrer.h"
#include "arena/ExclusionZone.h"
#include "maps/MapExclusionZoneData.h"

using namespace arenatest;

namespace {

class TeamTest : public ArenaTest {};

}  // namespace

// Bodies come from a bag of six, and a wish is met only while that body is still in it: the first
// player takes 2, and players 3 to 11 share out the other five. The seventh finds the bag used up;
// after the refill body 2 is free again, and the offset of 1 tells the two apart.
TEST_F(TeamTest, TheFirstMemberGivesTheTeamItsColourAndMatesGetDifferentBodies) {
    FakePlayer* first = &MakePlayer(1, 1, LeftRight::Left, 2);
    first->looks.Colour = 4;  // too late: the team was made from it already
    EXPECT_EQ(teams().Teams.at(1).Color, 0);

    std::set<int> bodies{first->looks.BodyNum};
    for (int num = 3; num <= 11; num += 2) {
        FakePlayer& mate = MakePlayer(num, 1, LeftRight::Left, 2);  // every mate asks for body 2
        EXPECT_EQ(mate.looks.Colour, 0);
        EXPECT_EQ(mate.looks.ColorOffset, 0);
        bodies.insert(mate.looks.BodyNum);
    }
    EXPECT_EQ(bodies.size(), 6u);  // six members, six bodies
    FakePlayer& seventh = MakePlayer(13, 1, LeftRight::Left, 2);
    EXPECT_EQ(seventh.looks.ColorOffset, 1);
    EXPECT_EQ(seventh.looks.BodyNum, 2);  // the bag was refilled
    EXPECT_EQ(teams().Teams.at(1).Members.size(), 7u);
}

TEST_F(TeamTest, ANewTeamTakesItsFirstPlayersRecord) {
    // The player is built by hand so that its colour is 5 before the team sees it. Adding it a
    // second time must not list it twice.
    auto* player = world.CreateGameObject("p")->AddComponent<FakePlayer>();
    player->num = 2;
    player->team = 2;
    player->side = LeftRight::Right;
    player->looks.Colour = 5;
    teams().TeamMemberAdded(*player);
    teams().TeamMemberAdded(*player);
    const Team& team = teams().Teams.at(2);
    EXPECT_EQ(team.Color, 5);
    EXPECT_EQ(team.LeftOrRight, LeftRight::Right);
    EXPECT_EQ(team.Members.size(), 1u);
    EXPECT_EQ(teams().GetFirstPlayerNumFromThisTeam(2), 2);
    EXPECT_EQ(teams().GetFirstPlayerNumFromThisTeam(7), 0);
    EXPECT_EQ(teams().GetTeamColour(2), TestPalette(5));
}

// Repeat(n - 1, 11) stays below 11, so a map team does not get the neutral colour 11. A team
// without members counts as all dead, which keeps it out of the search for a winner.
TEST_F(TeamTest, NeutralUniversalAndMapTeams) {
    teams().AddNeutralTeams();
    teams().CreateTeamIfNotAlreadyCreated(3);
    teams().CreateTeamIfNotAlreadyCreated(14);
    EXPECT_EQ(teams().Teams.at(1000).Color, 11);
    EXPECT_EQ(teams().Teams.at(1001).Color, 1001);
    EXPECT_EQ(teams().Teams.at(3).Color, 2);   // Repeat(3 - 1, 12 - 1)
    EXPECT_EQ(teams().Teams.at(14).Color, 2);  // Repeat(13, 11)
    EXPECT_EQ(teams().Teams.at(3).LeftOrRight, LeftRight::Left);
    EXPECT_EQ(teams().GetTeamColour(1000), TestPalette(11));
    EXPECT_TRUE(teams().Teams.at(1000).AreWeAllDead());
    EXPECT_TRUE(teams().Teams.at(3).AreWeAllDead());  // no members

    // Cleared so that the message found below comes from the next call, which gives a default
    // palette for an unknown team.
    log.Clear();
    EXPECT_EQ(teams().GetTeamColour(77), ColourPalette{});
    EXPECT_TRUE(log.Contains("No team 77"));
}

// Two living teams mean no winner yet. The neutral teams and team 5 have no members, so they do
// not hold up the result.
TEST_F(TeamTest, TheWinnerIsTheOnlyTeamWithALivingMember) {
    FakePlayer& left = MakePlayer(1, 1);
    FakePlayer& right = MakePlayer(2, 2, LeftRight::Right);
    teams().AddNeutralTeams();
    teams().CreateTeamIfNotAlreadyCreated(5);  // a map team without players can never win
    EXPECT_EQ(teams().GetWinningTeam(), std::nullopt);
    right.Died();
    EXPECT_EQ(teams().GetWinningTeam(), 1);
    left.Died();
    EXPECT_EQ(teams().IsMapTestOver(), 1);  // nobody left: the first team made
    EXPECT_EQ(teams().GetWinningTeam(), 1);
}

// An unknown team, like 9, counts as not remote.
TEST_F(TeamTest, IsThisTeamRemoteAsksItsFirstMember) {
    FakePlayer& remote = MakePlayer(2, 2, LeftRight::Right);
    remote.remote = true;
    MakePlayer(1, 1);
    EXPECT_TRUE(teams().IsThisTeamRemote(2));
    EXPECT_FALSE(teams().IsThisTeamRemote(1));
    EXPECT_FALSE(teams().IsThisTeamRemote(9));
}

TEST_F(TeamTest, ADeadTeamsZonesEndAndItsBlocksGoByTheGameOptions) {
    FakePlayer& p1 = MakePlayer(1, 1);
    FakePlayer& p3 = MakePlayer(3, 1);
    MakePlayer(2, 2, LeftRight::Right);
    MapExclusionZoneData data;
    data.T = 1;
    data.Vol = CoordRect({-8, -4}, {13, 19});
    ExclusionZone* zone = engine::Instantiate<ExclusionZone>("ExclusionZone");
    zone->Init(data);
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    Block& theirs = MakeBlock("Wall", {13, 3}, 2, 2);

    // Needed for the walls to go: the next test shows that they stay by default, while the zones
    // end either way.
    options().BlocksGoOnDeath = true;
    p1.Died();
    EXPECT_TRUE(zone->Active);  // a member still lives
    EXPECT_FALSE(wall.dead);
    p3.Died();
    EXPECT_FALSE(zone->Active);
    EXPECT_TRUE(wall.dead);
    EXPECT_FALSE(theirs.dead);
    EXPECT_TRUE(online->sent.empty());  // every peer wipes the team out itself
}

TEST_F(TeamTest, WithTheDefaultOptionsADeadTeamsBlocksStayButItsZonesGo) {
    FakePlayer& p1 = MakePlayer(1, 1);
    MapExclusionZoneData data;
    data.T = 1;
    data.Vol = CoordRect({-8, -4}, {13, 19});
    ExclusionZone* zone = engine::Instantiate<ExclusionZone>("ExclusionZone");
    zone->Init(data);
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    p1.Died();
    EXPECT_FALSE(wall.dead);
    EXPECT_FALSE(zone->Active);
}

// MakeBlock takes the team before the player, so the wall belongs to team 1 and player 3. Player 1
// has the lowest number but is dead, so 5 inherits. With nobody left there is no heir, and the
// wall stays with its dead owner.
TEST_F(TeamTest, ADeadPlayersBlocksPassToTheLowestLivingTeamMate) {
    FakePlayer& first = MakePlayer(3, 1);
    FakePlayer& heir = MakePlayer(5, 1);
    MakePlayer(1, 1).IAmDead = true;  // dead players inherit nothing
    MakePlayer(2, 2, LeftRight::Right);
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 3);
    Block& other = MakeBlock("Wall", {4, 3}, 2, 2);

    // Setting IAmDead directly, and not through Died, keeps the team's own reaction to a death out
    // of this test.
    first.IAmDead = true;
    EXPECT_EQ(BlockTransferrer::FindNextEligiblePlayer(3), 5);
    BlockTransferrer::PlayerDied(3);
    EXPECT_EQ(wall.PlayerNum, 5);
    EXPECT_EQ(wall.TeamNum, 1);
    EXPECT_EQ(other.PlayerNum, 2);

    heir.IAmDead = true;
    EXPECT_EQ(BlockTransferrer::FindNextEligiblePlayer(5), std::nullopt);
    BlockTransferrer::PlayerDied(5);
    EXPECT_EQ(wall.PlayerNum, 5);
}

// No base is made here: the method takes the caller's word that they are gone and goes by team
// membership alone.
TEST_F(TeamTest, AllOfATeamsBasesDeadKillsEveryMember) {
    FakePlayer& p1 = MakePlayer(1, 1);
    FakePlayer& p3 = MakePlayer(3, 1);
    FakePlayer& p2 = MakePlayer(2, 2, LeftRight::Right);
    teams().AllThisTeamsBasesAreDead(1);
    EXPECT_EQ(p1.deaths, 1);
    EXPECT_EQ(p3.deaths, 1);
    EXPECT_EQ(p2.deaths, 0);
}
