// Each mission map against what its script assumes of it.

#include <gtest/gtest.h>

#include <functional>

#include "MissionsFixture.h"
#include "arena/TriggerZonePurpose.h"
#include "core/Constants.h"
#include "engine/World.h"

namespace tutorialtest {
namespace {

class MissionMapsTest : public MissionsTest {
protected:
    void Load(int map) {
        ProperTutorialMan::GetAllTuteMaps();
        ProperTutorialMan::CurrentMap = map;
        ProperTutorialMan::LoadTuteMap();
        PlayArena();
    }
    static bool Playable(Coord c) { return VolumesManager::Instance->IsThisWithinMapVolumes(c); }
    static bool FreeSquare(Coord c) { return Playable(c) && !BlockAt(c); }
    static bool FuelNodeAt(Coord c) { return Refs::Ref->_PowerNodes.GetThingHere(c) != nullptr; }
    static int Bank(int team) { return BaseManager::Instance->GetABaseOfThisTeam(team)->EnergyReserve; }
};

TEST_F(MissionMapsTest, EveryMapHoldsWhatItsScriptNames) {
    using namespace MissionSquares;
    const std::function<void()> checks[] = {
        [this] {  // movement: the goal is free and can be walked to
            for (int x = MoveGoal.XMin(); x <= MoveGoal.XMax(); ++x)
                for (int y = MoveGoal.YMin(); y <= MoveGoal.YMax(); ++y) EXPECT_TRUE(FreeSquare({x, y}));
            EXPECT_TRUE(WalkNextTo(1, {18, 6}));
        },
        [this] {  // action: only moving player 1's own blocks opens the way
            EXPECT_TRUE(FreeSquare({18, 6}));
            EXPECT_FALSE(WalkNextTo(1, {18, 6}));
            EXPECT_EQ(BlockAt({11, 5})->TeamNum, 1);
        },
        [] {  // buying: a zone of at least three free squares, energy for all three kinds
            const auto zones = engine::FindObjectsOfType<TriggerZone>();
            ASSERT_FALSE(zones.empty());
            EXPECT_EQ(zones.front()->data.P, int(TriggerZonePurpose::PlaceBlocksInTuteLevel));
            const CoordRect area = zones.front()->GetVolume();
            EXPECT_GE(area.Size.x * area.Size.y, 3);
            for (Coord c : {area.MinCorner(), area.MaxCorner()}) EXPECT_TRUE(FreeSquare(c));
            EXPECT_GE(Bank(1), Constants::Price_Wall + Constants::Price_Pgen + Constants::Price_Zaptor);
        },
        [] {  // income: the nodes and squares of the script, no income yet
            EXPECT_TRUE(FuelNodeAt(FirstReactor));
            EXPECT_TRUE(FuelNodeAt(ThirdPgenPos));
            for (Coord c : {FirstReactor, ConnectingWall, ThirdPgenPos, ThirdPgenWallPos, ThirdPgenWall2Pos})
                EXPECT_TRUE(FreeSquare(c)) << c.ToString();
            EXPECT_EQ(MissionSteps::Income(), 0);
        },
        [this] {  // too many Zaptors: an income of -2 and an empty bank
            RunFrames(2);
            EXPECT_EQ(MissionSteps::Income(), -2);
            EXPECT_EQ(Bank(1), 0);
        },
        [] {  // the enemy base stands; energy for Zaptors
            EXPECT_TRUE(BaseManager::Instance->GetABaseOfThisTeam(2));
            EXPECT_GE(Bank(1), 2 * Constants::Price_Zaptor);
        },
    };
    for (int map = 0; map < 6; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        Load(map);
        EXPECT_EQ(CellOf(1), Coord(2, 5));
        checks[map]();
    }
}

}  // namespace
}  // namespace tutorialtest
