/*
 * Loads the default arena for each test and checks that bases, pipes, corner walls and exclusion
 * zones fit together. The constructor runs the whole set-up, so a test starts from a finished
 * arena. The checks then go from the registered bases, the zones and known cells to the blocks and
 * owners found there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ArenaFixture.h"
#include "arena/EnergyBlock.h"
#include "arena/ExclusionZone.h"
#include "core/DirectionTools.h"
#include "maps/MapLoader.h"
#include "maps/MapTemplates.h"
#include "maps/VolumesManager.h"

using namespace arenatest;

namespace {

// The default arena built as the arena set-up does, with one player a side.
class BuiltInArenaTest : public ArenaTest {
protected:
    // The order counts: templates are registered before the map is loaded, and the players exist
    // before the bases are set up, since a base of a team without players would turn neutral.
    // Bases, zones and starting blocks are then initialised from what the map left.
    BuiltInArenaTest() {
        MapTemplates::Register();
        world.CreateGameObject("volumes")->AddComponent<VolumesManager>();
        MakePlayer(1, 1);
        MakePlayer(2, 2, LeftRight::Right);
        constexpr auto kLocalMatch = static_cast<SpecialMatchType>(3);
        MapLoader::LoadMap(DefaultMapType::Arena, nullptr, PurposeForLoadMap::Game, false, kLocalMatch);
        teams().AddNeutralTeams();
        bases().IntialiseAllBases();
        ExclusionZonesManager::Instance->SetupAllExclusionZones();
        tinfra().InitialiseAllStartingBlocks();
        RunFrames(1);  // pipes and base walls initialise themselves
    }
};

}  // namespace

TEST_F(BuiltInArenaTest, BothBasesStandWithTheirStartingEnergy) {
    // Stops the test if a base is missing, before the pointers below are used.
    ASSERT_EQ(bases().Bases.size(), 2u);
    EXPECT_EQ(bases().GetABaseOfThisTeam(1)->transform().position(), engine::Vector3(0, 5, 0));
    EXPECT_EQ(bases().GetABaseOfThisTeam(2)->transform().position(), engine::Vector3(16, 5, 0));
    for (const auto& entry : bases().Bases) EXPECT_EQ(entry.second->EnergyReserve, 15);
}

// Each bank entry must be fed by exactly one pipe of the base's own team. A neighbour counts only
// if it connects back: for a pipe to the left of the entry, the question is whether it connects to
// the right.
TEST_F(BuiltInArenaTest, TheDefaultPipesComeInAtTheBankEntries) {
    for (const auto& entry : bases().Bases) {
        const Infrastructure& base = *entry.second;
        for (const auto& handle : base.EnergyConnectionBlocks) {
            const Block& bankEntry = *handle;
            SCOPED_TRACE(bankEntry.Position.ToString());
            int pipesInto = 0;
            for (Direction dir : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                const Coord next = bankEntry.Position + DirectionTools::DirToCoord(dir);
                const Block* pipe = refs().PipeGrid.GetTeamThingHere(next, base.Data.T);
                if (pipe && pipe->Energon->ShouldIConnectInThisDirection(DirectionTools::Reverse(dir)))
                    ++pipesInto;
            }
            EXPECT_EQ(pipesInto, 1);
        }
    }
}

TEST_F(BuiltInArenaTest, CornerWallsAndZonesBelongToTheirTeams) {
    // Only the first entry names its type; the others take the same std::pair from it.
    for (auto [cell, team] :
         {std::pair{Coord{3, 0}, 1}, {Coord{3, 10}, 1}, {Coord{13, 0}, 2}, {Coord{13, 10}, 2}}) {
        const Block* wall = refs()._SolidsGrid.GetThingHere(cell);
        ASSERT_NE(wall, nullptr) << cell.ToString();
        EXPECT_EQ(wall->TeamNum, team);
        EXPECT_EQ(wall->PlayerNum, team);
        EXPECT_EQ(wall->Facing, Direction::Up);  // walls do not turn
    }
    ExclusionZonesManager& zones = *ExclusionZonesManager::Instance;
    ASSERT_EQ(zones.Zones.size(), 2u);
    // A zone keeps out the other side and not its own: (4, 5) is closed to 2 but open to 1.
    EXPECT_TRUE(zones.AmIExcludedFromHere({4, 5}, 2));
    EXPECT_FALSE(zones.AmIExcludedFromHere({4, 5}, 1));
    EXPECT_TRUE(zones.AmIExcludedFromHere({12, 5}, 1));
    const engine::Color outline = zones.Zones[1]->Lren->startColor;
    EXPECT_EQ(outline.r, teams().GetTeamColour(2).BaseColour.r);
    EXPECT_FLOAT_EQ(outline.a, 0.14f);  // nobody near
}
