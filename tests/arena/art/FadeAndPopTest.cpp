// The fader and the scale pop on a quarter-second fixed clock, so that every step is exact.

#include <gtest/gtest.h>

#include <memory>

#include "arena/art/FadeThingInOut.h"
#include "arena/art/Scaler.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"
#include "engine/UIElements.h"
#include "engine/World.h"

namespace {

// A quarter is exact in binary, so frame times add up without rounding: a 1 s effect takes four
// frames and is exactly halfway after two.
class QuarterSecondFrames : public ::testing::Test {
protected:
    QuarterSecondFrames() { world.SetClock(std::make_unique<engine::FixedClock>(0.25)); }
    engine::World world;
};

// Three texts under one fader. They start opaque, so the fader is in its visible state, and their
// uneven colour shows whether a fade touches more than the alpha.
class FaderTest : public QuarterSecondFrames {
protected:
    FaderTest() {
        engine::GameObject* object = world.CreateGameObject("faded");
        for (int i = 0; i < 3; ++i) {
            texts[i] = world.CreateGameObject("text")->AddComponent<engine::Text>();
            texts[i]->color = engine::Color(1, 0.5f, 0, 1);
        }
        fader = object->AddComponent<FadeThingInOut>();
        fader->ThingsToFade = {texts[0], texts[1], texts[2]};
    }
    engine::Text* texts[3];
    FadeThingInOut* fader;
    // Counts callbacks from the fades; a lambda raises it through this, so the fixture must
    // outlive the fade.
    int calls = 0;
};

TEST_F(FaderTest, AllThingsFadeTogetherAndTheCallbackComesWhenTheFadeTimeIsUp) {
    fader->Fade(false, 1, [this] { ++calls; });
    EXPECT_FALSE(fader->Visible) << "the state changes as the fade starts";
    world.RunFrames(2);
    for (const engine::Text* text : texts) EXPECT_FLOAT_EQ(text->color.a, 0.5f);
    EXPECT_FLOAT_EQ(texts[0]->color.r, 1) << "only the alpha fades";
    // The third frame reaches 0.75 s, one step short, so the callback must still be waiting. The
    // fourth completes the second and calls it.
    world.RunFrame();
    EXPECT_EQ(calls, 0);
    world.RunFrame();
    EXPECT_EQ(calls, 1);
    for (const engine::Text* text : texts) EXPECT_FLOAT_EQ(text->color.a, 0);

    fader->Fade(true, 0.5f, [this] { ++calls; });
    world.RunFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(texts[2]->color.a, 1) << "back to the captured shown colour";
}

// Each callback adds its own amount, 1 for the first fade-out and 10 for the second request, so
// the total tells which of them ran.
TEST_F(FaderTest, AskingForTheStateItIsInCallsBackAtOnceAndANewFadeDropsTheOldCallback) {
    fader->Fade(true, [this] { ++calls; });
    EXPECT_EQ(calls, 1);

    int outs = 0;
    fader->Fade(false, 1, [&outs] { ++outs; });
    world.RunFrame();
    fader->Fade(false, [&outs] { outs += 10; });
    EXPECT_EQ(outs, 10) << "already fading out: at once";
    fader->Fade(true, 0.5f, [this] { ++calls; });
    // Together with the frame above this makes five, or 1.25 s since the first fade-out began. Its
    // callback would have come due by now had the opposite fade not stopped it, and the total
    // would be 11.
    world.RunFrames(4);
    EXPECT_EQ(outs, 10) << "the stopped fade never calls back";
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(texts[1]->color.a, 1);
}

TEST_F(QuarterSecondFrames, AFaderCapturedHiddenFadesInToItsMaxAndSkipsWhatCannotFade) {
    auto* sprite = world.CreateGameObject("sprite")->AddComponent<engine::SpriteRenderer>();
    // The fadeable things start at alpha 0, so there is no shown alpha to capture and the target
    // has to come from Max.
    sprite->color.a = 0;
    auto* mesh = world.CreateGameObject("mesh")->AddComponent<engine::MeshRenderer>();
    mesh->material.SetColor("_Color", engine::Color(0, 1, 0, 0));
    auto* group = world.CreateGameObject("group")->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    engine::GameObject* gone = world.CreateGameObject("gone");
    auto* goneLabel = gone->AddComponent<engine::TextMesh>();
    auto* camera = world.CreateGameObject("camera")->AddComponent<engine::Camera>();
    auto* fader = world.CreateGameObject("faded")->AddComponent<FadeThingInOut>();
    // Set before the first frame so that the fader starts from the hidden state; otherwise the
    // later request to show would count as already met.
    fader->Visible = false;
    fader->Max = 0.8f;
    fader->ThingsToFade = {sprite, mesh, group, goneLabel, camera};
    // The label's object is destroyed while still listed, and the frame after it completes the
    // removal. The fade must step over the dead entry and still finish the rest.
    engine::Destroy(gone);
    world.RunFrame();

    bool done = false;
    fader->Fade(true, 0.5f, [&done] { done = true; });
    world.RunFrames(2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    EXPECT_EQ(mesh->material.GetColor("_Color"), engine::Color(0, 1, 0, 0.8f));
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    // Index 4 is the camera, which has no alpha. It keeps its slot with a type of its own, so
    // types and things stay matched by index.
    EXPECT_EQ(fader->TypesOfThingsTofade[4], FadeThingInOut::FadeTypes::NotFadeable);
}

TEST_F(QuarterSecondFrames, APopGrowsFromTheScaleCapturedAtTheFirstGoAndEndsAtTwiceIt) {
    engine::GameObject* object = world.CreateGameObject("popped");
    object->transform().SetLocalScale({2, 1, 1});
    auto* pop = object->AddComponent<Scaler>();
    pop->ScaleTime = 1;
    pop->Go();
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 3) << "halfway along the ease-in-out";
    // Called at scale 3, halfway through. Capturing the scale again here would end the pop at 6;
    // going back to the first captured 2 ends it at 4.
    pop->Go();
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 2) << "again from the captured scale";
    // Five frames are 1.25 s, past the scale time of 1 s, so the final value is exact.
    world.RunFrames(5);
    EXPECT_EQ(object->transform().localScale(), engine::Vector3(4, 2, 2));
}

}  // namespace
