/*
 * Checks that the drawn beam agrees with the firing state of its turret. A turret is placed and
 * charged, a frame is run, and the two line renderers of its ZaptorBeamVisual are compared with
 * the turret's end point, strength and team colour. Firing alone is not enough for a beam to be
 * drawn, since a point-blank shot stays invisible.
 */
#include <gtest/gtest.h>

#include "ZaptorFixture.h"
#include "arena/TeamsManager.h"
#include "arena/zaptor/ZaptorBeamVisual.h"
#include "core/References.h"
#include "engine/RendererLines.h"

using namespace zaptortest;

namespace {

class ZaptorBeamVisualTest : public ZaptorTest {
protected:
    ZaptorBeamVisualTest() { MakePlayer(1, 1); }

    static ZaptorBeamVisual& Visual(Block& block) {
        return *block.gameObject()->GetComponent<ZaptorBeamVisual>();
    }
    // Needs both renderers enabled, so a false result means that at least one of them is off.
    static bool Shown(ZaptorBeamVisual& v) { return v.MainBeam->enabled() && v.Glow->enabled(); }
};

}  // namespace

TEST_F(ZaptorBeamVisualTest, AFiringTurretShowsItsBeamToTheBeamsEndInItsTeamsColourUntilItStops) {
    Block& block = PlaceTurret({3, 5}, 1, 1, Direction::Right);
    Zaptor& z = Turret(block);
    ZaptorBeamVisual& v = Visual(block);
    RunFrames(1);
    EXPECT_FALSE(Shown(v));

    Charge(block);
    RunFrames(1);
    ASSERT_TRUE(Shown(v));
    const engine::LineRenderer& beam = *v.MainBeam;
    // The line starts at the turret's front face, half a cell ahead of its centre at 3, not inside
    // the block.
    EXPECT_EQ(beam.GetPosition(0), (engine::Vector3{3.5f, 5, 0}));
    EXPECT_EQ(beam.GetPosition(1), z.beamEndPos);
    EXPECT_EQ(v.Glow->GetPosition(1), z.beamEndPos);
    EXPECT_GT(beam.GetPosition(1).x, 10.f);  // runs on to the far side of the empty arena
    EXPECT_FLOAT_EQ(beam.startWidth, ZaptorBeamVisual::BaseWidth * Zaptor::BeamWidthDetermine(z._DamageType));
    EXPECT_GT(v.Glow->startWidth, beam.startWidth);
    EXPECT_EQ(beam.startColor, Refs::Ref->Teams().GetTeamColour(1).HighLightColour);

    // One ball pays for one ZaptTime, and the extra tenth of a second carries the test past its
    // end.
    RunSeconds(Zaptor::ZaptTime + 0.1f);
    EXPECT_FALSE(z.zapting);
    EXPECT_FALSE(Shown(v));
}

TEST_F(ZaptorBeamVisualTest, ABeamWhoseFirstCellIsTakenIsNotDrawnAndAStrongerLineDrawsWider) {
    Block& blocked = PlaceTurret({3, 7}, 1, 1, Direction::Right);
    // The wall stands in the very next cell, which leaves no free cell to draw a beam across. It
    // is of the turret's own team, so it also takes no damage.
    PlaceWall({4, 7}, 1, 1);
    Charge(blocked);

    // Raised only now, and the new line stands on row 3, so the turret on row 7 stays a lone one.
    options().MaxZaptorSize = 3;
    PlaceTurret({2, 3}, 1, 1, Direction::Right);
    Block& front = PlaceTurret({3, 3}, 1, 1, Direction::Right);
    Charge(front);
    RunFrames(1);

    EXPECT_TRUE(Turret(blocked).zapting);
    EXPECT_FALSE(Shown(Visual(blocked)));
    ZaptorBeamVisual& strong = Visual(front);
    ASSERT_TRUE(Shown(strong));
    // The strength is the line's length less one. Only two blocks were placed, so it is 1,
    // although the limit would allow three.
    EXPECT_FLOAT_EQ(strong.MainBeam->startWidth,
                    ZaptorBeamVisual::BaseWidth * Zaptor::BeamWidthDetermine(DamageType(1)));
}
