/*
 * Covers the feedback for damage and destruction: shaking art, burning sounds, blasts, hurt rings
 * and the components that tint them. Some tests call an effect directly; others damage a real
 * block, which proves that one hit reaches both the shake and the sound queue. Most effects play
 * out over frames of 1/60 s, so the frame counts sit just before and just after the moment
 * something should change. Burns are queued during a frame and consumed when it runs, so a test
 * that inspects the queue must do so before the next RunFrames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ArtFixture.h"
#include "arena/art/BlockExplosion.h"
#include "arena/art/DamageNoise.h"
#include "arena/art/FigureColourers.h"
#include "arena/art/Hurt.h"
#include "arena/art/MaterialColourers.h"
#include "arena/art/ParticleColourer.h"
#include "arena/art/Shake.h"
#include "engine/RendererEffects.h"
#include "engine/Time.h"

using namespace arttest;

namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(a, b);
}

TEST(ShakeIntensity, TheSoonerTheBlockWouldDieTheHarderItShakes) {
    struct Case {
        float secondsLeft, magnitude;
    };
    // Magnitude is 0.05 up to 0.5 s, 0.01 from 3 s on, and a straight line between. At 2 s that is
    // 0.05 - 1.5 * 0.04 / 2.5 = 0.026. Infinity must land on the weakest shake and not turn into
    // NaN.
    for (const Case& c : {Case{0.4f, 0.05f}, Case{0.5f, 0.05f}, Case{2, 0.026f}, Case{3, 0.01f},
                          Case{5, 0.01f}, Case{std::numeric_limits<float>::infinity(), 0.01f}})
        EXPECT_NEAR(Shake::CalculateIntensity(c.secondsLeft), c.magnitude, 1e-6f) << c.secondsLeft;
}

// Shakes a bare object with no block around it. The depth of 0.3 is there to show that shaking
// moves x and y but leaves z alone.
class ShakeTest : public ArtTest {
protected:
    ShakeTest() {
        shaken = world.CreateGameObject("shaken");
        shaken->transform().SetLocalPosition({0, 0, 0.3f});
        shake = shaken->AddComponent<Shake>();
    }
    engine::GameObject* shaken;
    Shake* shake;
};

TEST_F(ShakeTest, AHitShakesForItsFrameThenTheArtSettlesBackKeepingItsDepth) {
    // Gives the new component a first frame before the hit.
    RunFrames(1);
    // 2 hit points left at 1 per frame: 2/60 s to live, the hardest shake, doubled.
    shake->DoShake(2, 1, 2, 1);
    // The strongest magnitude, 0.05, times the multiplier of 2 gives 0.1. The offset has that
    // exact length whatever its direction, so a random direction does not disturb the check.
    EXPECT_NEAR(Distance(shaken->transform().localPosition(), {0, 0, 0.3f}), 0.1f, 1e-5f);
    RunFrames(1);  // the frame of the hit
    // The product is nonzero only if both x and y have moved.
    EXPECT_NE(shaken->transform().localPosition().x * shaken->transform().localPosition().y, 0);
    RunFrames(1);  // a frame without hits
    EXPECT_EQ(shaken->transform().localPosition(), engine::Vector3(0, 0, 0.3f));
    EXPECT_TRUE(shake->reset);
}

TEST_F(ShakeTest, ATrembleStartedAgainRunsASecondFromTheSecondStartAndEndsWhereItBegan) {
    RunFrames(1);
    const engine::Vector3 home = shaken->transform().position();
    shake->Tremble();
    RunFrames(30);
    // Comes half a second in, while the object is displaced. The place to return to must stay the
    // one from before the first tremble; taking the current position would leave the object
    // shifted for good.
    shake->Tremble();
    RunFrames(50);
    EXPECT_GT(Distance(shaken->transform().position(), home), 0);  // still trembling at 1.33 s
    // 65 frames, or 1.08 s, after the second start.
    RunFrames(15);
    EXPECT_EQ(shaken->transform().position(), home);
}

TEST_F(ShakeTest, ExplodingBlocksTrembleTheArenaCamera) {
    // The trembler is static and outlives this test, while the object it refers to goes with the
    // world, so it is cleared again at the end.
    Shake::CameraTrembler = shake;
    RunFrames(1);
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    wall.Damage(wall.HitPoints + 1);
    RunFrames(2);
    // The object has no parent, so its world position at rest equals the local position set by the
    // fixture.
    EXPECT_GT(Distance(shaken->transform().position(), {0, 0, 0.3f}), 0);
    Shake::CameraTrembler = {};
}

// Two burn loops and one local player. The player matters because burns of numbers not played on
// this machine are dropped before they reach the queue.
class BurnTest : public ArtTest {
protected:
    BurnTest() {
        noise = &DamageNoise::AddTo(*world.CreateGameObject("burns"), 2);
        MakePlayer(1, 1);
        RunFrames(1);
    }
    std::vector<float> Volumes() {
        std::vector<float> volumes;
        // A stopped loop reads as -1, which cannot be confused with a loop playing at volume 0.
        for (const auto& loop : noise->BurnLoops) volumes.push_back(loop->isPlaying() ? loop->volume : -1);
        return volumes;
    }
    DamageNoise* noise;
};

TEST_F(BurnTest, TheQuietestBurnsOfTheFramePlayOneLoopEachAndTheRestAreDropped) {
    DamageNoise::Damaged(0.05f, 1, 1);
    DamageNoise::Damaged(0.01f, 1, 1);
    DamageNoise::Damaged(0.03f, 1, 1);
    RunFrames(1);
    // The two quietest, four times as loud, but never under 0.1.
    EXPECT_THAT(Volumes(), ::testing::ElementsAre(::testing::FloatEq(0.1f), ::testing::FloatEq(0.12f)));
    // The queue is emptied every frame, including the burn that found no free loop, so nothing
    // carries over into the next one.
    EXPECT_TRUE(noise->Burnvalues.empty());
    RunFrames(1);
    EXPECT_EQ(Volumes(), (std::vector<float>{-1, -1}));  // no burns: the loops stop
}

TEST_F(BurnTest, BaseHitsBurnLouderAndOnlyTeamsPlayedHereAreHeard) {
    DamageNoise::Damaged(0.05f, 2.5f, 1);
    DamageNoise::Damaged(0.05f, 1, Constants::NeutralPlayerNum);
    DamageNoise::Damaged(0.05f, 1, Constants::UniversalPlayerNum);
    // Only the first call is queued: the neutral and universal numbers are skipped. Its multiplier
    // of 2.5 makes the queued value 0.05 * 3.2 = 0.16.
    EXPECT_EQ(noise->Burnvalues, (std::vector<float>{0.05f * 3.2f}));
    arenatest::FakePlayer& peer = MakePlayer(2, 2);
    // Marked remote before the hit, so number 2 has no player on this machine and its burn must
    // not join the queue.
    peer.remote = true;
    DamageNoise::Damaged(0.05f, 1, 2);
    EXPECT_EQ(noise->Burnvalues.size(), 1u);
}

TEST_F(BurnTest, AHitBlockShakesItsArtAndQueuesItsBurn) {
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    wall.Damage(1);
    // No frame runs between the hit and these checks, so both effects have to happen inside Damage
    // itself; a frame would also empty the queue.
    EXPECT_EQ(noise->Burnvalues.size(), 1u);
    EXPECT_NE(wall._BlockArt->Shaker->transform().localPosition().x, 0);
}

TEST_F(ArtTest, AnExplodingBlockLeavesABlastInItsTeamsColours) {
    MakePlayer(1, 1);
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    wall.Damage(wall.HitPoints + 1);
    RunFrames(3);
    const ColourPalette team = teams().GetTeamColour(1);
    auto blasts = engine::FindObjectsOfType<KruvParticleColourer>();
    // Later lines index the first blast, so a wrong count must stop the test here.
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->ZaptorVexaColourPalette, team);
    const auto* smoke = blasts[0]->BaseColour[0]->GetComponent<engine::ParticleSystem>();
    ASSERT_GT(smoke->particleCount(), 0);
    EXPECT_EQ(smoke->particles()[0].color, team.BaseColour);
    const auto* sparks = blasts[0]->RandomBetween2Colours[0]->GetComponent<engine::ParticleSystem>();
    // Each spark picks its own colour between the two, so the checks can only bound the channels
    // by the smaller and larger of the team's values.
    for (const auto& spark : sparks->particles()) {
        EXPECT_GE(spark.color.r, std::min(team.BaseColour.r, team.HighLightColour.r));
        EXPECT_LE(spark.color.g, std::max(team.BaseColour.g, team.HighLightColour.g));
    }
    RunFrames(150);  // both blasts clear themselves away
    EXPECT_TRUE(engine::FindObjectsOfType<KruvParticleColourer>().empty());
}

TEST_F(ArtTest, ParticleColourersSkipObjectsWithoutParticles) {
    engine::GameObject& root = *world.CreateGameObject("effect");
    auto* colourer = root.AddComponent<KruvParticleColourer>();
    auto* white = world.CreateGameObject("white", &root.transform())->AddComponent<engine::ParticleSystem>();
    colourer->RandomBetweenBaseColourAndWhite.emplace_back(white->gameObject());
    // This object has no particle system. SetColor must pass over it and still colour the others.
    colourer->HighLightColour.emplace_back(world.CreateGameObject("plain", &root.transform()));
    const ColourPalette team = arenatest::TestPalette(5);
    colourer->SetColor(team);
    EXPECT_TRUE(white->startColor.randomBetween);
    EXPECT_EQ(white->startColor.min, team.BaseColour);
    EXPECT_EQ(white->startColor.max, engine::Color::white());
}

TEST_F(ArtTest, ABlastTakesItsRingAndHighlightCloudInTheHighlightAndItsSmokeInTheBase) {
    engine::GameObject& root = *world.CreateGameObject("blast");
    auto* blast = root.AddComponent<BlockExplosion>();
    blast->Lren = root.AddComponent<engine::LineRenderer>();
    blast->HighLightCloud =
        world.CreateGameObject("bright", &root.transform())->AddComponent<engine::SpriteRenderer>();
    blast->BodyColClouds.emplace_back(
        world.CreateGameObject("smoke", &root.transform())->AddComponent<engine::SpriteRenderer>());
    engine::GameObject* cloud = world.CreateGameObject("cloud", &root.transform());
    // Hidden at first, because Initialise is expected to show the cloud as well as colour the
    // parts.
    cloud->SetActive(false);
    blast->Cloud = cloud;
    const ColourPalette team = arenatest::TestPalette(7);
    blast->Initialise(team);
    EXPECT_EQ(blast->Lren->material.GetColor("_Color"), team.HighLightColour);
    EXPECT_EQ(blast->Lren->sortingLayerName, "ontop");
    EXPECT_EQ(blast->HighLightCloud->color, team.HighLightColour);
    EXPECT_EQ(blast->BodyColClouds[0]->color, team.BaseColour);
    EXPECT_TRUE(cloud->activeSelf());
}

TEST_F(ArtTest, AHurtRingWaitsOnePointSixSecondsBeforeTheNextOne) {
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    // A plain local object, not a component, so it has to stay in scope while the frames below
    // run.
    Hurt hurt;
    hurt.HurtNow(1, {3, 3, 0}, wall);
    EXPECT_FALSE(hurt.canemit);
    RunFrames(95);  // 1.58 s
    EXPECT_FALSE(hurt.canemit);
    // 1.6 s is 96 frames. The check at 95 comes just before it and this one, at 98, just after,
    // leaving a little room for rounding.
    RunFrames(3);
    EXPECT_TRUE(hurt.canemit);
}

TEST_F(ArtTest, AFigureDarkensFromItsHighlightTowardsBlackAsItsPlayerLosesHealth) {
    auto* figure = world.CreateGameObject("figure")->AddComponent<engine::SkeletonFigure>();
    auto* colourer = figure->gameObject()->AddComponent<SpineColourer>();
    colourer->Mren = figure;
    colourer->Damage(0.5f);  // nothing before a palette
    EXPECT_EQ(figure->color, engine::Color::white());
    colourer->Colourize({engine::Color(0.2f, 0, 0, 1), engine::Color(1, 1, 0, 1)});
    EXPECT_EQ(figure->darkColor, engine::Color(0.2f, 0, 0, 1));
    colourer->Damage(0.5f);
    // The highlight (1, 1, 0) is scaled by the half health left, giving (0.5, 0.5, 0) with alpha
    // kept at 1. The dark colour comes from the palette's base and is set by Colourize.
    EXPECT_EQ(figure->color, engine::Color(0.5f, 0.5f, 0, 1));
}

TEST_F(ArtTest, TheTractorBeamTakesBothColoursOfItsPalette) {
    auto* beam = world.CreateGameObject("beam")->AddComponent<engine::MeshRenderer>();
    auto* colourer = beam->gameObject()->AddComponent<KruvsTractorBeamColourer>();
    colourer->Ren = beam;
    const ColourPalette team = arenatest::TestPalette(3);
    colourer->Colourize(team);
    EXPECT_EQ(beam->material.GetColor("_Color0"), team.BaseColour);
    EXPECT_EQ(beam->material.GetColor("_Color1"), team.HighLightColour);
}

}  // namespace
