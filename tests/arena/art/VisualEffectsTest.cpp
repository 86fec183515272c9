// Rings, blinkers, grow effects, wobbles and the camera's colour split, on the 1/60 s clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ArtFixture.h"
#include "arena/art/Blinkers.h"
#include "arena/art/BlockExplosion.h"
#include "arena/art/ControlChromAb.h"
#include "arena/art/ExpandingCircle.h"
#include "arena/art/GrowEffects.h"
#include "arena/art/Shake.h"
#include "arena/art/VFX.h"
#include "arena/art/Wobble.h"
#include "engine/Time.h"

using namespace arttest;

namespace {

// Takes a fresh snapshot of the rings alive now. The pointers go stale once frames run and rings
// expire, so tests call it again after each wait.
std::vector<BlockExplosion*> Rings() {
    std::vector<BlockExplosion*> rings;
    for (BlockExplosion* ring : engine::FindObjectsOfType<BlockExplosion>()) rings.push_back(ring);
    return rings;
}

class RingsTest : public ArtTest {
protected:
    VFX& vfx() { return *refs()._VFX; }
};

TEST_F(RingsTest, ARingTakesThePlayersTeamColoursAndAnUnknownPlayerGetsAPlainRing) {
    MakePlayer(1, 3);
    // Player 1 belongs to team 3, so the ring must look up the team and not use the player number
    // as one. Number 7 has no player and falls back to a fixed palette with its line disabled.
    vfx().Ringu({2, 2, 0}, 1);
    vfx().Ringu({4, 2, 0}, 7);
    std::vector<BlockExplosion*> rings = Rings();
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0]->Lren->material.GetColor("_Color"), teams().GetTeamColour(3).HighLightColour);
    EXPECT_TRUE(rings[0]->Lren->enabled());
    EXPECT_EQ(rings[1]->Lren->material.GetColor("_Color"), arenatest::TestPalette(10).HighLightColour);
    EXPECT_FALSE(rings[1]->Lren->enabled());
    EXPECT_EQ(rings[1]->transform().position(), engine::Vector3(4, 2, 0));
}

TEST_F(RingsTest, MultiRinguSpacesItsRingsAndEachRingGoesAfterItsTime) {
    RunFrames(1);
    // Three rings a quarter of a second apart. The first appears inside the call and the others
    // after 15 frames each, while the earlier ones are still alive.
    vfx().MultiRingu({0, 0, 0}, 1, 3, 0.25f);
    EXPECT_EQ(Rings().size(), 1u);
    RunFrames(15);
    EXPECT_EQ(Rings().size(), 2u);
    RunFrames(15);
    EXPECT_EQ(Rings().size(), 3u);
    RunFrames(60);
    EXPECT_TRUE(Rings().empty());
}

TEST_F(RingsTest, TheLineCircleSpreadsAndThinsOverItsTimeFromTheTop) {
    RunFrames(1);
    vfx().Ringu({0, 0, 0}, 1);
    ExpandingCircleLren* circle = engine::FindObjectOfType<ExpandingCircleLren>();
    ASSERT_NE(circle, nullptr);
    RunFrames(1);  // starts
    engine::LineRenderer& line = *circle->lren;
    EXPECT_EQ(line.positionCount(), 17);
    RunFrames(24);  // 0.4 s into the spread
    // Point 0 sits straight above the centre, so its y is the radius and its x is 0. The width has
    // halved by this time.
    EXPECT_NEAR(line.GetPosition(0).y, 6.5f, 0.05f);
    EXPECT_NEAR(line.GetPosition(0).x, 0, 1e-4f);
    EXPECT_GT(line.GetPosition(1).x, 0);  // clockwise
    EXPECT_NEAR(line.widthMultiplier, 0.5f, 0.01f);
    RunFrames(25);
    EXPECT_EQ(engine::FindObjectOfType<ExpandingCircleLren>(), nullptr);
}

// Hiding the visuals must not change how long the object lives. After 10 frames the circle exists
// but its points are still at the origin, so no shape was computed; after 55 it is gone, as in the
// drawn case.
TEST_F(RingsTest, WhereNothingIsDrawnTheCircleOnlyWaitsToGo) {
    world.SetVisualsShown(false);
    RunFrames(1);
    vfx().Ringu({0, 0, 0}, 1);
    RunFrames(10);
    ExpandingCircleLren* circle = engine::FindObjectOfType<ExpandingCircleLren>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->lren->GetPosition(0), engine::Vector3(0, 0, 0));
    RunFrames(45);
    EXPECT_EQ(engine::FindObjectOfType<ExpandingCircleLren>(), nullptr);
}

class EffectTimingTest : public ArtTest {
protected:
    engine::GameObject* Thing(const char* name = "thing") { return world.CreateGameObject(name); }
};

TEST_F(EffectTimingTest, AFlashBlinksFasterUntilEverySecondFrame) {
    auto* sprite = Thing()->AddComponent<engine::SpriteRenderer>();
    auto* flash = sprite->gameObject()->AddComponent<Flash>();
    flash->Spren = sprite;
    flash->StartInterval = 0.5f;
    flash->EndInterval = 0.01f;
    flash->TotalTime = 2;
    std::vector<int> shownFrames;
    // 180 frames are 3 s, one more than the total time, so the tail of the list shows the fastest
    // rhythm. The end interval of 0.01 s is shorter than a frame, which limits the sprite to one
    // flash every second frame.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        if (sprite->enabled()) shownFrames.push_back(frame);
    }
    // Guards the unsigned subtraction below, which would wrap round with fewer than ten flashes,
    // and the index 6.
    ASSERT_GE(shownFrames.size(), 10u);
    EXPECT_GT(shownFrames[1] - shownFrames[0], shownFrames[6] - shownFrames[5]);
    for (std::size_t i = shownFrames.size() - 10; i + 1 < shownFrames.size(); ++i)
        EXPECT_EQ(shownFrames[i + 1] - shownFrames[i], 2) << "flash " << i;
}

TEST_F(EffectTimingTest, EnableOnOffKeepsItsRhythmWhileTheGameIsPaused) {
    auto* text = Thing()->AddComponent<engine::Text>();
    Thing()->AddComponent<EnableOnOff>()->Txt = text;
    // With scaled time standing still, the blinking has to run on unscaled time.
    engine::Time::timeScale = 0;
    std::vector<int> changes;
    float alpha = text->color.a;
    for (int frame = 1; frame <= 160; ++frame) {
        RunFrames(1);
        if (text->color.a != alpha) changes.push_back(frame), alpha = text->color.a;
    }
    // Time scale is shared by everything, so it is restored before the ASSERT, which may leave the
    // test early.
    engine::Time::timeScale = 1;
    // Hidden after just over 1 s, shown again just over 0.4 s later, and so on.
    ASSERT_EQ(changes.size(), 3u);
    // The changes fall near frames 61, 86 and 147. The next would come around 172, so 160 frames
    // hold exactly three.
    EXPECT_NEAR(changes[0], 61, 1);
    EXPECT_NEAR(changes[1] - changes[0], 25, 1);
    EXPECT_NEAR(changes[2] - changes[1], 61, 1);
}

TEST_F(EffectTimingTest, ScaleUpGrowsAfterItsDelayToTargetTimesItsStart) {
    engine::GameObject* object = Thing();
    object->transform().SetLocalScale({2, 2, 2});
    auto* grow = object->AddComponent<ScaleUp>();
    grow->ScaleOnStart = true;
    grow->Delay = 0.5f;
    grow->TargetScale = 3;
    // The target is a factor on the starting scale: 2 * 3 = 6. Halfway through the growth the
    // scale is 2 + (6 - 2) / 2 = 4.
    grow->ScaleTime = 0.5f;
    RunFrames(30);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 2);
    RunFrames(15);  // a quarter of a second into the growth: halfway to three times
    EXPECT_NEAR(object->transform().localScale().x, 4, 0.1f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 6);
}

TEST_F(EffectTimingTest, AScoreSpinsUpFromNothingAndStopsAtItsLastStep) {
    engine::GameObject* object = Thing("score");
    auto* text = object->AddComponent<engine::Text>();
    // Adding the component to an inactive object delays its waking until the text is assigned and
    // the object is switched on.
    object->SetActive(false);
    auto* spin = object->AddComponent<ScaleAndRotate>();
    spin->_Text = text;
    object->SetActive(true);  // captures its normal scale
    spin->Go(42);
    EXPECT_EQ(text->text, "42");
    EXPECT_EQ(object->transform().localScale(), engine::Vector3(0, 0, 0));
    RunFrames(45);  // halfway: half size, one and a half turns
    EXPECT_NEAR(object->transform().localScale().x, 0.5f, 0.02f);
    // The angle is not wrapped at 360: one and a half turns read as 540, so the whole spin is
    // three turns in 90 frames.
    EXPECT_NEAR(object->transform().localEulerAngles().y, 540, 10);
    RunFrames(60);
    EXPECT_NEAR(object->transform().localScale().x, 1, 0.02f);
    // The spin ends on its last step without snapping to the normal scale, so the result stays
    // slightly under 1.
    EXPECT_LT(object->transform().localScale().x, 1);
}

TEST_F(EffectTimingTest, ASeparateWobbleSwingsWidthAndHeightAtTheirOwnSpeedsAndALightFollows) {
    engine::GameObject* object = Thing();
    object->SetActive(false);  // set up before anything wakes
    auto* wobble = object->AddComponent<Wobble>();
    wobble->SeperateXY = true;
    wobble->XSpeed = 1;
    wobble->Speed = 2;
    wobble->Multiplier = 2;
    auto* light = object->AddComponent<engine::Light>();
    light->intensity = 5;
    object->AddComponent<WobLight>()->Spot = light;
    object->SetActive(true);
    RunFrames(30);  // 0.5 s: x halfway up its swing, y at the top of its own
    const engine::Vector3 scale = object->transform().localScale();
    // A swing adds up to 0.25 before the multiplier. At 0.5 s, x with speed 1 is halfway: 2 * (1 +
    // 0.125) = 2.25. At speed 2, y is at its peak: 2 * 1.25 = 2.5.
    EXPECT_NEAR(scale.x, 2 * (1 + 0.25f * 0.5f), 0.02f);
    EXPECT_NEAR(scale.y, 2 * 1.25f, 0.02f);
    // The light follows the width at a fifth of its deviation from 1: 5 * (1 + 0.2 * 1.25) = 6.25.
    EXPECT_NEAR(light->intensity, 5 * (1 + 0.2f * (scale.x - 1)), 1e-3f);
}

TEST_F(EffectTimingTest, ATrembleSplitsTheCameraColoursAndPutsThemBackAtTheEnd) {
    engine::GameObject* camera = Thing("camera");
    auto* pp = camera->AddComponent<engine::ApplyPostProcess>();
    auto* split = camera->AddComponent<ControlChromAb>();
    split->PP = pp;
    auto* shake = camera->AddComponent<Shake>();
    shake->ChromAb = split;
    RunFrames(1);
    shake->Tremble();
    RunFrames(5);
    const float blueX = pp->PPMat.GetFloat("_OffsetBlueX");
    EXPECT_TRUE(pp->Splits());
    EXPECT_FLOAT_EQ(pp->PPMat.GetFloat("_OffsetRedX"), -blueX);
    // The split is proportional to how far the tremble has pushed the camera from its original
    // position, with red and blue offset in opposite directions.
    const engine::Vector3 moved = camera->transform().position() - shake->OrigPositon;
    EXPECT_NEAR(blueX, moved.x * split->Magnitude, 1e-6f);
    // 65 frames after the start the one-second tremble is over, so the offsets must be back at
    // zero and not left at their last value.
    RunFrames(60);
    EXPECT_FALSE(pp->Splits());
}

}  // namespace
