/*
 * Checks how teams that start a match with the same colour are given different palettes. MatchOf
 * turns a short seat list into a match, the UniqefyTeamColors constructor rewrites the players'
 * colours in place, and ColoursOf reads them back in seat order. The order of the seats matters,
 * because it decides which team chooses first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PaletteFixture.h"
#include "frontend/UniqefyTeamColors.h"
#include "match/OldMatch.h"

using namespace frontendtest;

namespace {

struct Seat {
    int team;
    int colour;
    bool mine = false;
};

// One player per seat, numbered from 1, in the order given.
OldMatch MatchOf(const std::vector<Seat>& seats) {
    PlayerInfos players;
    for (const Seat& seat : seats) {
        auto player = std::make_shared<PlayerInfo>();
        // The size is read before the player is added, so the first one gets 0 + 1 = 1.
        player->PlayerNum = int(players.size()) + 1;
        player->TeamNum = seat.team;
        player->OnMyTeam = seat.mine;
        player->Appearance.Colour = seat.colour;
        players.push_back(player);
    }
    return OldMatch(players, true);
}

std::vector<int> ColoursOf(const OldMatch& match) {
    std::vector<int> colours;
    for (const auto& player : match.Players) colours.push_back(player->Appearance.Colour);
    return colours;
}

struct RuleCase {
    const char* name;
    std::vector<Seat> seats;
    std::vector<int> expected;
    // Handed to the rule directly, so these cases need no registry and no world.
    int palettes = 13;
};

class TeamColourRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TeamColourRuleTest, GivesEachTeamItsOwnPalette) {
    OldMatch match = MatchOf(GetParam().seats);
    UniqefyTeamColors rule(match, GetParam().palettes);
    EXPECT_EQ(ColoursOf(match), GetParam().expected);
}

std::vector<RuleCase> RuleCases() {
    // In the first case team 1 is local and keeps 0; team 3 chooses before team 2 and takes 1,
    // which leaves 2 for team 2. From -2 the next number is -1, which wraps to 11 in a cycle of
    // 12.
    std::vector<RuleCase> cases = {
        {"LocalKeepsItsColourTheLastTeamSwapsTheMiddleCycles", {{1, 0, true}, {2, 0}, {3, 0}}, {0, 2, 1}},
        {"TheOpponentOfALocalOneTakesZero", {{2, 1}, {1, 1, true}}, {0, 1}},
        {"WithoutALocalSideTheLastListedTeamKeepsItsColour", {{1, 3}, {2, 3}, {3, 3}}, {5, 4, 3}},
        {"OnlyLeadersChangeTeamMatesKeepTheirColours", {{1, 0, true}, {2, 0}, {2, 7}}, {0, 1, 7}},
        {"NegativeStartingColoursCycleFromThemselves", {{1, -2, true}, {2, -2}}, {-2, 11}},
        {"ALeaderFindingNothingFreeKeepsItsColour", {{1, 0, true}, {2, 0}, {3, 0}}, {0, 0, 1}, 2},
    };
    // Fourteen teams on thirteen palettes: the cycle offers 0 to 11 (never the last entry), then
    // the hue-shifted numbers follow; the team listed last chooses first.
    RuleCase crowd{"MoreTeamsThanPalettesUseTheHueShiftedNumbers", {}, {}};
    for (int team = 1; team <= 14; ++team) crowd.seats.push_back({team, 0});
    // Listed from team 1 on: team 14 keeps 0, team 13 takes 1 and so on up to 11 for team 3; teams
    // 2 and 1 find the cycle used up and get -1 and -2.
    crowd.expected = {-2, -1, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    cases.push_back(crowd);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Matches, TeamColourRuleTest, ::testing::ValuesIn(RuleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteTest, TheRuleCountsThePalettesOfTheRegistrysTable) {
    OldMatch match = MatchOf({{1, 11, true}, {2, 11}});
    UniqefyTeamColors rule(match);
    EXPECT_EQ(ColoursOf(match), (std::vector<int>{11, 0}));  // 11 + 1 wraps round a cycle of 12
    EXPECT_TRUE(rule.leaders.empty());
    EXPECT_TRUE(rule.existingColors.contains(11));
}

TEST(TeamColourRule, TryingATakenNumberOrAMissingLeaderChangesNothing) {
    OldMatch match = MatchOf({{1, 4, true}, {2, 5}, {3, 6}});
    UniqefyTeamColors rule(match, 13);
    // 4 is already in use by team 1; in the next call 9 is free, but there is no leader at index
    // 3.
    EXPECT_FALSE(rule.TryThis(4, 0));
    EXPECT_FALSE(rule.TryThis(9, 3));
    EXPECT_EQ(ColoursOf(match), (std::vector<int>{4, 5, 6}));
}

}  // namespace
