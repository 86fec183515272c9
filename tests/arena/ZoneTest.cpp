/*
 * Exercises exclusion zones and trigger zones inside the arena fixture's world. A zone is
 * instantiated from its template and set up with Init, after which the tests either ask the shared
 * manager who is kept out or read the zone's volume, outline and active flag. Nothing here hands a
 * zone to the manager, so Init has to be enough for it to be found. Time passes only through
 * RunFrames at 60 frames a second, which drives the growing, shrinking and glowing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ArenaFixture.h"
#include "arena/ExclusionZone.h"
#include "arena/TriggerZone.h"
#include "maps/MapExclusionZoneData.h"
#include "maps/MapTriggerData.h"
#include "maps/VolumesManager.h"

using namespace arenatest;

namespace {

class ZoneTest : public ArenaTest {
protected:
    // With the default grow and growtime of 0 the zone keeps its size, so tests about membership
    // or outlines can run frames freely. The world owns the instantiated zone; callers only borrow
    // the reference.
    ExclusionZone& MakeZone(int team, CoordRect vol, int grow = 0, float growtime = 0) {
        MapExclusionZoneData data;
        data.T = team;
        data.Vol = vol;
        data.G = grow;
        data.GT = growtime;
        ExclusionZone* zone = engine::Instantiate<ExclusionZone>("ExclusionZone");
        zone->Init(data);
        return *zone;
    }
    ExclusionZonesManager& zones() { return *ExclusionZonesManager::Instance; }
};

}  // namespace

TEST_F(ZoneTest, OnlyOtherTeamsAreKeptOutOfAnActiveZone) {
    MakePlayer(1, 1);
    MakePlayer(2, 2, LeftRight::Right);
    // Position and size: this covers x from -8 to 4 and y from -4 to 14. The lower corner belongs
    // to the zone while x = 5 and y = 15 are just past it, which is what the boundary cases below
    // probe.
    ExclusionZone& zone = MakeZone(1, CoordRect({-8, -4}, {13, 19}));
    struct Case {
        Coord cell;
        int team;
        bool excluded;
    };
    for (const Case& c : {Case{{4, 5}, 2, true}, Case{{4, 5}, 1, false}, Case{{4, 5}, 1000, true},
                          Case{{5, 5}, 2, false}, Case{{-8, -4}, 1001, true}, Case{{4, 15}, 2, false}}) {
        SCOPED_TRACE(c.cell.ToString() + " team " + std::to_string(c.team));
        EXPECT_EQ(zones().AmIExcludedFromHere(c.cell, c.team), c.excluded);
    }
    zone.Deactivate(false);
    EXPECT_FALSE(zones().AmIExcludedFromHere({4, 5}, 2));
}

// The default zones reach far past the floor; their outlines still run round the whole volume.
TEST_F(ZoneTest, TheOutlineRunsRoundTheVolumesFourCorners) {
    world.CreateGameObject("volumes")->AddComponent<VolumesManager>()->AddVolume(CoordRect({1, 0}, {15, 11}));
    ExclusionZone& zone = MakeZone(1, CoordRect({-8, -4}, {13, 19}));
    EXPECT_EQ(zone.Lren->positions, CoordRect({-8, -4}, {13, 19}).GetCornersVec3());
    EXPECT_TRUE(zone.Lren->loop);
    // Starts at x = 20, beyond the floor volume that ends at x = 15, so the outline must not be
    // clipped and the zone must not be switched off.
    ExclusionZone& outside = MakeZone(1, CoordRect({20, 0}, {2, 2}));
    EXPECT_EQ(outside.Lren->positions, CoordRect({20, 0}, {2, 2}).GetCornersVec3());
    EXPECT_TRUE(outside.Active);
}

TEST_F(ZoneTest, AZoneOfAMapTeamWithoutPlayersIsNeutralAndKeepsEveryoneOut) {
    MakePlayer(1, 1);
    // Only team 1 has a player, so the request for team 2 falls back to team 1000. Even team 1 is
    // then refused at {13, 5}.
    ExclusionZone& zone = MakeZone(2, CoordRect({12, -4}, {13, 19}));
    EXPECT_EQ(zone.Team, 1000);
    EXPECT_TRUE(zones().AmIExcludedFromHere({13, 5}, 1));
}

TEST_F(ZoneTest, AZoneWithoutWidthOrHeightIsOffFromTheStart) {
    CoordRect flat;
    flat.Position = {3, 3};
    flat.Size = {0, 5};
    ExclusionZone& zone = MakeZone(1, flat);
    EXPECT_FALSE(zone.Active);
    EXPECT_FALSE(zone.gameObject()->activeSelf());
}

TEST_F(ZoneTest, SetUpGivesEveryZoneItsTeamAndColour) {
    tinfra().AddTeamMember(5, 3);  // the team has a player but no team object yet
    ExclusionZone& zone = MakeZone(3, CoordRect({0, 0}, {2, 2}));
    zones().SetupAllExclusionZones();
    EXPECT_TRUE(teams().Teams.contains(3));
    EXPECT_NE(tinfra().GetMyTeamsEnergyGrid(3), nullptr);
    // The expected outline takes its red from the palette's base colour, with no green or blue and
    // an alpha of 0.6.
    EXPECT_EQ(zone.Lren->startColor, engine::Color(TestPalette(2).BaseColour.r, 0, 0, 0.6f));
}

TEST_F(ZoneTest, ShrinkingStepsComeEvenlyAndTheLastPossibleStepEndsTheZone) {
    MakePlayer(1, 1);
    ExclusionZone& two = MakeZone(1, CoordRect({0, 0}, {5, 7}), -2, 10);
    ExclusionZone& three = MakeZone(1, CoordRect({10, 0}, {5, 7}), -3, 10);
    // Two steps in 10 s fall at 5 s and 10 s; three fall at about 3.3, 6.7 and 10 s. The extra
    // frame carries the clock past the 5 s boundary.
    RunFrames(5 * 60 + 1);
    EXPECT_EQ(two.Volume, CoordRect({1, 1}, {3, 5}));
    RunFrames(5 * 60);
    EXPECT_EQ(two.Volume, CoordRect({2, 2}, {1, 3}));
    EXPECT_TRUE(two.Active);
    // Each step takes one cell off every side, so 5x7 becomes 3x5 and then 1x3. A third step would
    // leave a width of -1, so it ends the zone and the volume stays at the last valid size.
    EXPECT_FALSE(three.Active);
    EXPECT_EQ(three.Volume, CoordRect({12, 2}, {1, 3}));
}

TEST_F(ZoneTest, AGrowingZoneGainsACellOnEverySidePerStep) {
    MakePlayer(1, 1);
    ExclusionZone& zone = MakeZone(1, CoordRect({0, 0}, {2, 2}), 1, 1);
    // The glowing area reaches three cells beyond the volume on every side: 2 + 3 + 3 = 8. It has
    // to be worked out again after each step, giving 4 + 6 = 10 below.
    EXPECT_EQ(zone.StartGlowingArea, CoordRect({-3, -3}, {8, 8}));
    RunFrames(61);
    EXPECT_EQ(zone.Volume, CoordRect({-1, -1}, {4, 4}));
    EXPECT_EQ(zone.StartGlowingArea, CoordRect({-4, -4}, {10, 10}));
    EXPECT_EQ(zone.Lren->positions.size(), 4u);
}

TEST_F(ZoneTest, AZoneWithoutStepsStaysAndAnyNumberOfShrinkStepsEndsIt) {
    MakePlayer(1, 1);
    ExclusionZone& still = MakeZone(1, CoordRect({0, 0}, {5, 5}), 0, 1);
    // The smallest int has no positive counterpart, so the step count cannot simply be negated.
    // The 5x5 volume goes to 3x3, then 1x1, and the next step ends it.
    ExclusionZone& extreme = MakeZone(1, CoordRect({10, 0}, {5, 5}), std::numeric_limits<int>::min(), 0);
    RunFrames(120);
    EXPECT_EQ(still.Volume, CoordRect({0, 0}, {5, 5}));
    EXPECT_TRUE(still.Active);
    EXPECT_FALSE(extreme.Active);  // a step a frame until nothing is left
    EXPECT_EQ(extreme.Volume, CoordRect({12, 2}, {1, 1}));
}

TEST_F(ZoneTest, TheOutlineBrightensAsAnEnemyComesNear) {
    MakePlayer(1, 1);
    FakePlayer& enemy = MakePlayer(2, 2, LeftRight::Right);
    ExclusionZone& zone = MakeZone(1, CoordRect({0, 0}, {3, 3}));
    struct Case {
        engine::Vector3 at;
        float distance;
        float alpha;
    };
    // Cells are centred on whole coordinates, so the 3x3 zone's edge lies at 2.5 and x = 3 is 0.5
    // away. Alpha falls by 0.18 per unit from 0.5 at distance 0.5 to 0.14 at 2.5 and stays there:
    // at 1.5 it is 0.5 - 0.18 = 0.32. Off a corner the distance is diagonal, so {4, 4} gives the
    // root of 1.5² + 1.5².
    for (const Case& c : {Case{{3, 1, 0}, 0.5f, 0.5f}, Case{{4, 1, 0}, 1.5f, 0.32f},
                          Case{{5, 1, 0}, 2.5f, 0.14f}, Case{{1, 5, 0}, 2.5f, 0.14f},
                          Case{{4, 4, 0}, std::sqrt(4.5f), 0.5f - 0.36f * (std::sqrt(4.5f) - 0.5f) * 0.5f},
                          Case{{10, 10, 0}, 7.5f * std::sqrt(2.0f), 0.14f}}) {
        enemy.transform().SetPosition(c.at);
        EXPECT_FLOAT_EQ(zone.GetDistanceFromThisPlayer(enemy), c.distance);
        // The distance is computed on request, but the outline's alpha changes only when a frame
        // runs.
        RunFrames(1);
        EXPECT_NEAR(zone.Lren->startColor.a, c.alpha, 1e-5);
    }
}

TEST_F(ZoneTest, ATriggerZoneCoversItsRectangle) {
    MapTriggerData data;
    data.Vol = CoordRect({2, 3}, {3, 1});
    data.P = 1;
    TriggerZone* trigger = engine::Instantiate<TriggerZone>("TriggerZone");
    trigger->Init(data);
    EXPECT_EQ(trigger->GetVolume(), data.Vol);
    EXPECT_EQ(trigger->transform().localScale(), engine::Vector3(3, 1, 1));
    // The object sits at the middle of its cells: x = 2, 3 and 4 centre on 3.
    EXPECT_EQ(trigger->transform().position().x, 3);
}
