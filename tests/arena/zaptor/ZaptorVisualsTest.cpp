/*
 * Checks what a firing turret shows and sounds like: the stretched beam mesh, the ball at the
 * muzzle, the cloud and sparks at the hit end, and the loop it hums with. Most tests place blocks
 * through the fixture, charge them so that they fire, run the fixed clock and then read the scene
 * objects hanging from the turret. The scaling tests for beam and hit effect instantiate the
 * template alone and drive it by hand. Sizes are compared with those the template was made with,
 * so these must be read before firing or Init changes them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "ZaptorFixture.h"
#include "arena/TeamsManager.h"
#include "arena/art/FlareUp.h"
#include "arena/art/ParticleColourer.h"
#include "arena/zaptor/KruvZaptorHitEffect.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorSoundDecider.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "engine/AudioSource.h"
#include "engine/Templates.h"

using namespace zaptortest;

namespace {

class ZaptorVisualsTest : public ZaptorTest {
protected:
    ZaptorVisualsTest() { MakePlayer(1, 1), MakePlayer(2, 2, LeftRight::Right); }

    static ZaptorBeam& Beam(Block& block) { return *Turret(block).beam.get(); }
    // Needs both the ball and the beam to be active, so a false result means that at least one of
    // them is hidden, not necessarily both.
    static bool Shown(ZaptorBeam& b) { return b.Ball->activeSelf() && b.Beam->gameObject()->activeSelf(); }
    static engine::Transform& Mesh(ZaptorBeam& b) { return b.Beam->transform(); }
    // Reads through the turret's HitEffect, which is empty once the beam has stopped, so call it
    // while the turret is firing.
    static bool DamageSparksShown(Block& block) {
        return Turret(block).HitEffect->DamageSparks->gameObject()->activeSelf();
    }
};

}  // namespace

TEST_F(ZaptorVisualsTest, AFiringTurretShowsItsBeamToTheBeamsEndInItsTeamsColourUntilItStops) {
    Block& block = PlaceTurret({3, 5}, 1, 1, Direction::Right);
    Zaptor& z = Turret(block);
    ZaptorBeam& b = Beam(block);
    RunFrames(1);
    EXPECT_FALSE(Shown(b));

    Charge(block);
    RunFrames(1);
    ASSERT_TRUE(Shown(b));
    EXPECT_GT(z.beamEndPos.x, 10.f);  // runs on to the far side of the empty arena
    // Stretched over the muzzle's front edge to the end.
    EXPECT_FLOAT_EQ(Mesh(b).position().x, (3.5f + z.beamEndPos.x) / 2);
    EXPECT_FLOAT_EQ(Mesh(b).position().y, 5);
    // The mesh is one unit long, so its x scale is the beam's length. The block stands at x 3 and
    // its front edge at 3.5: an end at 15.5 would give a centre of 9.5 and a scale of 12.
    EXPECT_FLOAT_EQ(Mesh(b).localScale().x, z.beamEndPos.x - 3.5f);
    const ColourPalette team = Refs::Ref->Teams().GetTeamColour(1);
    EXPECT_EQ(b.Beam->MainBeam->material.GetColor("_Color1"), team.HighLightColour);
    EXPECT_EQ(b.Beam->Glow->material.GetColor("_Color0"), team.BaseColour);
    ASSERT_TRUE(z.HitEffect);
    EXPECT_EQ(z.HitEffect->transform().position(), (engine::Vector3{z.beamEndPos.x, 5, Constants::TopLayer}));
    EXPECT_TRUE(z.ZaptorLoop->isPlaying());

    // The extra tenth of a second is six frames of the fixed clock, which carries the turret past
    // the end of its shot rather than stopping right on it.
    RunSeconds(Zaptor::ZaptTime + 0.1f);
    EXPECT_FALSE(z.zapting);
    EXPECT_FALSE(Shown(b));
    EXPECT_FALSE(z.HitEffect);
    EXPECT_FALSE(z.ZaptorLoop->isPlaying());
}

TEST_F(ZaptorVisualsTest, ABeamWhoseFirstCellIsTakenIsNotDrawnAndAStrongerLineDrawsWiderWithABiggerBall) {
    // The wall fills the cell right in front of the muzzle, which leaves no room to draw a beam.
    // The turret still counts as zapting, as checked below.
    Block& blocked = PlaceTurret({3, 7}, 1, 1, Direction::Right);
    PlaceWall({4, 7}, 1, 1);
    Charge(blocked);

    // The size limit is set before the turrets are placed. The two stand one behind the other and
    // face the same way, and the front one is expected to carry the beam at TwoSuper strength.
    options().MaxZaptorSize = 3;
    PlaceTurret({2, 3}, 1, 1, Direction::Right);
    Block& front = PlaceTurret({3, 3}, 1, 1, Direction::Right);
    ZaptorBeam& strong = Beam(front);
    // Read before the charge, because firing rescales the ball and the final check needs the size
    // it was made with.
    const engine::Vector3 ballAsMade = strong.Ball->transform().localScale();
    Charge(front);
    // The flare animates the ball's scale, so it has to finish before the size is compared. The
    // wait must also stay shorter than the shot, or the beams would be gone when they are checked.
    RunSeconds(strong.BallFlare->FlareTime + 0.1f);

    EXPECT_TRUE(Turret(blocked).zapting);
    EXPECT_FALSE(Shown(Beam(blocked)));
    ASSERT_TRUE(Shown(strong));
    const float width = Zaptor::BeamWidthDetermine(DamageType::TwoSuper);
    EXPECT_FLOAT_EQ(Mesh(strong).localScale().y, strong.originalBeamYScale * width);
    EXPECT_GT(Mesh(strong).localScale().y, Mesh(Beam(blocked)).localScale().y);
    // The flare settles at the ball's size for that width.
    EXPECT_FALSE(strong.BallFlare->enabled());
    EXPECT_FLOAT_EQ(strong.Ball->transform().localScale().x,
                    ballAsMade.x * Zaptor::BallScaleDeterminer(width));
}

TEST_F(ZaptorVisualsTest, TheBeamTurnsToItsFacingUprightBeamsSitDeeperAndLeftwardBeamsAreMirrored) {
    struct Case {
        Direction dir;
        float depth, turn, mirror;
    };
    // Left is a mirror image with no turn, not a half turn, while up and down are quarter turns of
    // 90 and -90 degrees.
    const Case cases[] = {{Direction::Right, 0, 0, 1},
                          {Direction::Left, 0, 0, -1},
                          {Direction::Up, ZaptorBeam::UpDownDepth, 90, 1},
                          {Direction::Down, ZaptorBeam::UpDownDepth, -90, 1}};
    int x = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        ZaptorBeam& b = Beam(PlaceTurret({x, 5}, 1, 1, c.dir));
        // Moves on to the next free column before the checks, which is why they use x - 3 for this
        // turret. The upward case stands at x 9, so its edge is expected at 9, 5.5.
        x += 3;
        const engine::Transform& t = b.transform();
        EXPECT_FLOAT_EQ(t.localPosition().z, b.originalPos.z + c.depth);
        EXPECT_FLOAT_EQ(t.localEulerAngles().z, c.turn);
        EXPECT_FLOAT_EQ(t.localScale().x, c.mirror);
        // Whatever the turn, the beam leaves from the muzzle's front edge.
        const Coord step = DirectionTools::DirToCoord(c.dir);
        const engine::Vector3 edge = b.ZaptorBeamZaptorend->transform().position();
        EXPECT_NEAR(edge.x, float(x - 3) + 0.5f * float(step.x), 1e-5f);
        EXPECT_NEAR(edge.y, 5 + 0.5f * float(step.y), 1e-5f);
    }
}

// The beam is stretched in the world, so it reaches its end however its parents scale, turn or
// mirror it: the mesh's two ends land on the start anchor and on the end.
TEST_F(ZaptorVisualsTest, ABeamReachesItsEndUnderAParentOfAnyScale) {
    struct Case {
        engine::Vector3 scale;
        float turn;
        Direction facing;
    };
    // Covers uneven scales, a negative x scale that mirrors the parent, and turns that are not a
    // multiple of 90 degrees, since each of these can upset a length worked out in local space.
    const Case cases[] = {{{1, 1, 1}, 0, Direction::Right},   {{2, 2, 1}, 0, Direction::Right},
                          {{0.5f, 3, 1}, 0, Direction::Up},   {{-1.5f, 1.5f, 1}, 90, Direction::Right},
                          {{2.5f, 0.8f, 2}, 30, Direction::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scale.x << " x " << c.scale.y << ", turned " << c.turn);
        engine::GameObject* parent = world.CreateGameObject("scaled turret");
        parent->transform().SetPosition({3, 4, 0});
        parent->transform().SetLocalEulerAngles({0, 0, c.turn});
        parent->transform().SetLocalScale(c.scale);
        auto* beam = engine::Instantiate<ZaptorBeam>("ZaptorBeam", &parent->transform());
        ASSERT_NE(beam, nullptr);
        beam->SetRotation(c.facing);
        const engine::Vector3 start = beam->ZaptorBeamZaptorend->transform().position();
        // The direction is taken from the placed anchor and not from the facing, because the
        // parent's turn and mirroring also decide where the beam points in the world.
        const engine::Vector3 away = start - beam->transform().position();  // along the beam
        // Puts the end five world units beyond the start, whatever the parent's scale. If away is
        // 0.5 long, the factor is 10 and the step is again 5.
        const engine::Vector3 end = start + away * (5 / engine::Vector3::Distance(start, start + away));
        beam->SetBeamLength(end);
        const engine::Transform& mesh = Mesh(*beam);
        for (const auto& [local, expected] : {std::pair{-0.5f, start}, std::pair{0.5f, end}}) {
            const engine::Vector3 at = mesh.TransformPoint({local, 0, 0});
            EXPECT_NEAR(at.x, expected.x, 1e-4f);
            EXPECT_NEAR(at.y, expected.y, 1e-4f);
        }
        engine::Destroy(parent);
    }
}

TEST_F(ZaptorVisualsTest, TheHitCloudAndDamageSparksGrowWithTheBeamsStrength) {
    // The cloud's factor equals the number of turrets in the line and the sparks' factor is 0.65
    // times that: for three, 3 and 1.95.
    for (const auto& [strength, cloud, sparks] :
         {std::tuple{DamageType::OneNormal, 1.f, 0.65f}, std::tuple{DamageType::ThreeMega, 3.f, 1.95f},
          std::tuple{DamageType::FourUltra, 4.f, 2.6f}}) {
        SCOPED_TRACE(static_cast<int>(strength));
        auto* effect = engine::Instantiate<KruvZaptorHitEffect>("ZaptorBeamEnd");
        ASSERT_NE(effect, nullptr);
        // Init multiplies the sizes the template came with, so both are read before it runs.
        const float cloudAsMade = effect->BeamEnd->transform().localScale().x;
        const float sparksAsMade = effect->DamageSparks->transform().localScale().x;
        effect->Init(arenatest::TestPalette(3), strength);
        EXPECT_FLOAT_EQ(effect->BeamEnd->transform().localScale().x, cloudAsMade * cloud);
        EXPECT_FLOAT_EQ(effect->DamageSparks->transform().localScale().x, sparksAsMade * sparks);
        EXPECT_EQ(effect->BeamEnd->ZaptorVexaColourPalette, arenatest::TestPalette(3));
    }
}

TEST_F(ZaptorVisualsTest, DamageSparksShowInTheTargetsColoursOnlyWhileTheBeamHurtsItAndGoWithTheBeam) {
    Block& open = PlaceTurret({3, 3}, 1, 1, Direction::Right);  // ends at the map's edge
    Block& aimed = PlaceTurret({3, 6}, 1, 1, Direction::Right);
    PlaceWall({8, 6}, 2, 2);
    Charge(open), Charge(aimed);
    RunFrames(2);
    EXPECT_FALSE(DamageSparksShown(open));
    ASSERT_TRUE(DamageSparksShown(aimed));
    const KruvParticleColourer& sparks = *Turret(aimed).HitEffect->DamageSparks;
    // The wall belongs to team 2 and the turret to team 1, so matching team 2 shows that the
    // sparks take the colours of what is hit, not those of the shooter.
    EXPECT_EQ(sparks.ZaptorVexaColourPalette, Refs::Ref->Teams().GetTeamColour(2));

    // A handle taken before the stop lets the test follow the effect through its fade. The cloud
    // is hidden and the sparks stop at once, but the object lives on until FadeTime has passed,
    // when the handle turns false.
    engine::Handle<KruvZaptorHitEffect> effect = Turret(aimed).HitEffect;
    Turret(aimed).StopZapting(false);
    EXPECT_FALSE(effect->BeamEnd->gameObject()->activeSelf());
    EXPECT_FALSE(effect->Sparks->isPlaying());
    RunSeconds(KruvZaptorHitEffect::FadeTime + 0.1f);
    EXPECT_FALSE(effect);
}

TEST_F(ZaptorVisualsTest, PlayerOnesTurretsHumWithTheFirstPairEveryOtherOwnersWithTheSecondLouderForLines) {
    struct Case {
        int owner;
        DamageType strength;
        bool first, big;
    };
    const Case cases[] = {{1, DamageType::OneNormal, true, false},
                          {1, DamageType::ThreeMega, true, true},
                          {2, DamageType::OneNormal, false, false},
                          {2, DamageType::TwoSuper, false, true},
                          {Constants::NeutralPlayerNum, DamageType::OneNormal, false, false}};
    int y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        // Each turret gets a row of its own, so none stands in line with another. The neutral
        // owner's turret is put in team 1 and still expects the second pair, which shows that the
        // owner decides and not the team.
        Block& block = PlaceTurret({3, y++}, c.owner == 2 ? 2 : 1, c.owner, Direction::Right);
        Zaptor& z = Turret(block);
        // The strength is written straight into the turret and Decide is called by hand, so no
        // real line of turrets has to be built for the big sounds.
        z._DamageType = c.strength;
        ZaptorSoundDecider& decider = *z._ZaptorSoundDecider;
        decider.Decide();
        const auto& expected = c.big ? (c.first ? decider.Zaptor1Big : decider.Zaptor2Big)
                                     : (c.first ? decider.Zaptor1Small : decider.Zaptor2Small);
        // Without this, a clip that failed to load would compare equal to an empty loop and the
        // next check would pass for nothing.
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(z.ZaptorLoop->clip, expected);
        EXPECT_FLOAT_EQ(z.ZaptorLoop->volume,
                        c.big ? Constants::MegaZaptorVolume : Constants::SmallZaptorVolume);
    }
}
