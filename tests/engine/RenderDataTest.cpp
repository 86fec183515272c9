/*
 * Checks the data that renderer components hold for drawing, without drawing anything: materials,
 * line and trail points, particles and skeleton animation tracks. Each test adds a component to an
 * object in the fixture's world and sets its fields. Where time matters it then runs frames of
 * 1/60 s, so the expected counts follow from seconds times 60.
 */
#include <iterator>
#include <string_view>

#include "RuntimeFixture.h"
#include "engine/RendererEffects.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"

namespace engine::testing {
namespace {

class RenderData : public RuntimeTest {};

TEST_F(RenderData, EachMeshRendererTintsItsOwnMaterial) {
    Material shared("Team");
    shared.SetColor("_Color0", Color::red());
    auto* a = Make("a")->AddComponent<MeshRenderer>();
    auto* b = Make("b")->AddComponent<MeshRenderer>();
    // Both renderers start from equal values. The changes to a's material below must reach neither
    // b's material nor the colour b took from shared.
    a->material = b->material = shared;
    a->material.SetColor("_Color0", Color::blue());
    a->material.SetFloat("_fade", 0.25f);
    EXPECT_EQ(a->material.GetColor("_Color0"), Color::blue());
    EXPECT_EQ(b->material.GetColor("_Color0"), Color::red());
    EXPECT_FLOAT_EQ(a->material.GetFloat("_fade"), 0.25f);
    EXPECT_FALSE(b->material.HasProperty("_fade"));
    // A colour that was not set reads as a default Color.
    EXPECT_EQ(b->material.GetColor("_Color1"), Color());
}

// Names that share their first characters, and names longer than eight, stay apart.
TEST_F(RenderData, MaterialPropertiesGoByTheirWholeNames) {
    Material material;
    // The last two names differ only in their ninth character, so a lookup that compared just the
    // first eight would mix them up. Setting all of them before reading any shows an overwrite.
    const std::string_view names[] = {"_Colo", "_Color", "_Color0", "_Color01", "_Color012", "_Color013"};
    for (std::size_t i = 0; i < std::size(names); ++i) material.SetFloat(names[i], static_cast<float>(i));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_FLOAT_EQ(material.GetFloat(names[i]), static_cast<float>(i)) << names[i];
    EXPECT_FALSE(material.HasProperty("_Color0123"));
    // The explicit length of 7 keeps the zero character in the name. A key padded with zeros would
    // wrongly match the six-character "_Color" set above.
    EXPECT_FALSE(material.HasProperty(std::string_view("_Color\0", 7)));
}

TEST_F(RenderData, ALineIgnoresPointsOutsideItsCount) {
    auto* line = Make("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 4, 0});
    // With a count of 2 the valid indices are 0 and 1. Writes to 2 and -1 are dropped without
    // growing the line, and a read outside gives a zero vector.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
    EXPECT_EQ(line->GetPosition(5), Vector3());
}

TEST_F(RenderData, ATrailForgetsPointsOlderThanItsTime) {
    auto* trail = Make("trail")->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    for (int i = 0; i < 20; ++i) {
        trail->transform().SetPosition({static_cast<float>(i), 0, 0});
        world.RunFrame();
    }
    ASSERT_EQ(trail->points().size(), 7u);  // ages 0 to 6/60 s
    EXPECT_EQ(trail->points().back().position, Vector3(19, 0, 0));
    // Old points still age once emission stops; ten frames outlast the six that a point may live.
    trail->emitting = false;
    world.RunFrames(10);
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(RenderData, AParticleSystemEmitsAtItsRateAndItsParticlesDie) {
    auto* sparks = Make("sparks")->AddComponent<ParticleSystem>();
    sparks->emissionRate = 60;
    sparks->startLifetime = 0.5f;
    sparks->duration = 0.25f;
    sparks->loop = false;
    sparks->startColor = MinMaxColor(Color::red(), Color::blue());
    // A rate of 60 per second is one particle a frame, and a duration of 0.25 s is 15 frames, so
    // 15 particles exist when emission ends. None has reached its lifetime of 30 frames yet.
    world.RunFrames(15);
    EXPECT_EQ(sparks->particleCount(), 15);
    EXPECT_FALSE(sparks->isPlaying());
    for (const auto& p : sparks->particles()) {
        EXPECT_FLOAT_EQ(p.color.g, 0);
        // A start colour is a blend of red and blue, so whatever the mix, the two channels add up
        // to 1.
        EXPECT_FLOAT_EQ(p.color.r + p.color.b, 1);
    }
    // The youngest particle needs these 30 frames to reach 0.5 s.
    world.RunFrames(30);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(RenderData, AFigurePlaysAnimationsByTrackAtItsOwnSpeed) {
    auto* figure = Make("figure")->AddComponent<SkeletonFigure>();
    figure->SetAnimation(1, "Walk", true);
    figure->timeScale = 0.5f;
    figure->AddBone("Head").position = {0, 2};
    world.RunFrames(60);
    EXPECT_EQ(figure->AnimationName(1), "Walk");
    EXPECT_EQ(figure->AnimationName(0), "");
    // 60 frames are one second, which a time scale of 0.5 halves on the track.
    EXPECT_NEAR(figure->GetTrack(1)->time, 0.5f, 1e-4);
    ASSERT_NE(figure->FindBone("Head"), nullptr);
    EXPECT_EQ(figure->FindBone("Head")->position, Vector2(0, 2));
    figure->ClearTrack(1);
    EXPECT_EQ(figure->GetTrack(1), nullptr);
}

TEST_F(RenderData, AFigureInARunThatDrawsNothingKeepsItsAnimationButNotItsClock) {
    world.SetVisualsShown(false);
    auto* figure = Make("figure")->AddComponent<SkeletonFigure>();
    figure->SetAnimation(0, "side_idle", true);
    world.RunFrames(30);
    EXPECT_EQ(figure->AnimationName(0), "side_idle");
    // With visuals off the name is still there for game code to query, but 30 frames leave the
    // track's time at 0.
    EXPECT_FLOAT_EQ(figure->GetTrack(0)->time, 0);
}

}  // namespace
}  // namespace engine::testing
