/*
 * Checks the data a team shares: which players belong to it, which energy network serves it, and
 * who owns the blocks the map brings. AddTeamMembers builds the member lists and the networks, and
 * the owner lookups answer from them. An ordinary team with no listed players falls to the neutral
 * owner 1000, so players must be known before map blocks are placed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArenaFixture.h"
#include "arena/EnergyBlock.h"
#include "arena/EnergyGrids.h"

using namespace arenatest;

namespace {

// AddTeamMembers reads these two fields by name, so they cannot be renamed here alone.
struct Record {
    int PlayerNum;
    int TeamNum;
};

class TeamInfrastructureTest : public ArenaTest {
protected:
    // A map block as the loader leaves it: made, owned, listed, not yet initialised.
    Block& PrePlace(const std::string& kind, Coord cell, int team, std::optional<int> facing = std::nullopt) {
        Block* block = engine::Instantiate<Block>(kind, cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = team;
        // The owner is fixed now, from the members known at this moment.
        block->PlayerNum = tinfra().GetPlayerNumFromTeamNum(team);
        block->FacingData = facing;
        tinfra().PrePlacedBlocks.emplace_back(block);
        return *block;
    }
};

}  // namespace

// Records are accepted by pointer and by value. The second call adds player 3 to team 1 and skips
// player 1, already listed, which gives {1, 3} and no third network.
TEST_F(TeamInfrastructureTest, TeamMembersComeFromTheRecordsWithOneEnergyNetworkPerTeam) {
    std::vector<std::shared_ptr<Record>> shared{std::make_shared<Record>(Record{1, 1}),
                                                std::make_shared<Record>(Record{2, 2})};
    tinfra().AddTeamMembers(shared);
    tinfra().AddTeamMembers(std::vector<Record>{{3, 1}, {1, 1}});
    EXPECT_EQ(tinfra().TeamMembers.at(1), (std::vector<int>{1, 3}));
    EXPECT_EQ(tinfra().TeamMembers.at(2), (std::vector<int>{2}));
    ASSERT_EQ(tinfra().EnergyGrids.size(), 2u);
    EXPECT_NE(tinfra().GetMyTeamsEnergyGrid(1), tinfra().GetMyTeamsEnergyGrid(2));
    EXPECT_EQ(tinfra().gameObject()->GetComponents<EnergyGrids>().size(), 2u);
    EXPECT_EQ(tinfra().GetMyEnergyGrid(3), tinfra().GetMyTeamsEnergyGrid(1));
    EXPECT_EQ(tinfra().GetMyEnergyGrid(9), nullptr);
}

TEST_F(TeamInfrastructureTest, MapTeamsWithoutPlayersAreNeutral) {
    tinfra().AddTeamMembers(std::vector<Record>{{1, 1}});
    struct Case {
        int team;
        bool neutral;
        int owner;
    };
    // The special teams 1000 and 1001 have no listed players either, but they own themselves and
    // are not converted.
    for (const Case& c :
         {Case{1, false, 1}, Case{2, true, 1000}, Case{1000, false, 1000}, Case{1001, false, 1001}}) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(tinfra().ShouldIBeMadeNeutral(c.team), c.neutral);
        EXPECT_EQ(tinfra().GetPlayerNumFromTeamNum(c.team), c.owner);
    }
    EXPECT_EQ(tinfra().GetTeamCaptain(2), 1000);
}

// Without a facing of its own a block looks toward the other side: right for the left team, left
// for the right one. A given facing wins, unless it is no direction, like 9, which falls back to
// the side's.
TEST_F(TeamInfrastructureTest, StartingBlocksGetTheirTeamColourFacingAndGrid) {
    MakePlayer(1, 1);
    MakePlayer(2, 2, LeftRight::Right);
    Block& left = PrePlace("Zaptor", {4, 4}, 1);
    Block& right = PrePlace("Zaptor", {12, 4}, 2);
    Block& faced = PrePlace("Zaptor", {8, 4}, 2, int(Direction::Up));
    Block& garbled = PrePlace("Zaptor", {8, 6}, 2, 9);  // a facing no direction has
    Block& mapteam = PrePlace("Wall", {8, 8}, 7);
    tinfra().InitialiseAllStartingBlocks();

    EXPECT_EQ(left.Facing, Direction::Right);
    EXPECT_EQ(right.Facing, Direction::Left);
    EXPECT_EQ(faced.Facing, Direction::Up);
    EXPECT_EQ(garbled.Facing, Direction::Left);
    EXPECT_EQ(refs()._SolidsGrid.GetThingHere({12, 4}), &right);
    EXPECT_TRUE(right.Energon->StartedUp);
    EXPECT_TRUE(teams().Teams.contains(7));
    EXPECT_NE(tinfra().GetMyTeamsEnergyGrid(7), nullptr);
    auto* art = dynamic_cast<RecordingArt*>(mapteam._BlockArt.get());
    ASSERT_NE(art, nullptr);
    ASSERT_EQ(art->colours.size(), 2u);
    EXPECT_EQ(art->colours[0], TestPalette(teams().Teams.at(7).Color));
    EXPECT_EQ(art->colours[1], TestPalette(11));  // no captain: the owner is neutral
}
