#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "arena/art/FlareUp.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/art/BeamArtExtras.h"
#include "engine/RendererEffects.h"
#include "engine/RendererLines.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match/TrailerCaptions.h"

namespace matchtest {
namespace {

class TrailerCaptionsTest : public MatchTest {
protected:
    TrailerCaptionsTest() {
        TrailerVideoCaptionsMaker::iter = 0;
        world.LoadSceneNow(TrailerVideoCaptionsMaker::SceneName);
        maker = engine::FindObjectOfType<TrailerVideoCaptionsMaker>();
    }
    ~TrailerCaptionsTest() override { TrailerVideoCaptionsMaker::iter = 0; }

    float X(const engine::Handle<engine::GameObject>& object) { return object->transform().position().x; }
    float TextX() { return maker->Txt->transform().position().x; }

    TrailerVideoCaptionsMaker* maker = nullptr;
};

TEST_F(TrailerCaptionsTest, EightCaptionsCrossTheScreenWithTheirHoldTimesThenNothingMore) {
    ASSERT_NE(maker, nullptr);
    struct Shown {
        std::string text;
        float at;
    };
    std::vector<Shown> shown;
    const float start = engine::Time::timeSinceLevelLoad();
    for (int frame = 0; frame < 60 * 40; ++frame) {
        world.RunFrame();
        const std::string& text = maker->Txt->text;
        if (shown.empty() || shown.back().text != text) shown.push_back({text, engine::Time::timeSinceLevelLoad() - start});
    }
    ASSERT_EQ(shown.size(), 9u);  // the empty start and the eight captions
    float expected = TrailerVideoCaptionsMaker::StartWait;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(shown[i + 1].text, maker->Captions[i]);
        EXPECT_NEAR(shown[i + 1].at, expected, 0.05f) << maker->Captions[i];
        expected += maker->lengths[i] + TrailerVideoCaptionsMaker::GapBetween;
    }
    EXPECT_NEAR(expected, 37.2f, 1e-3f);
    EXPECT_EQ(TrailerVideoCaptionsMaker::iter, 8);
}

TEST_F(TrailerCaptionsTest, TheBeamLeadsInAndTheCaptionLeadsOutCrossingTheScreen) {
    world.RunFrames(3 * 60 + 1);  // the first caption (from the left) starts in
    world.RunFrames(6);           // 0.1 s: the beam moves, the caption still waits off screen left
    EXPECT_GT(X(maker->BigBeam->gameObject()), X(maker->BeamOffscreenposLeft));
    EXPECT_FLOAT_EQ(TextX(), X(maker->textOffscreenposLeft));
    world.RunFrames(60);  // both in
    EXPECT_FLOAT_EQ(TextX(), X(maker->TextIn));
    EXPECT_FLOAT_EQ(X(maker->BigBeam->gameObject()), X(maker->BeamIn));
    world.RunFrames(90 - 66 + 6);  // held 1.5 s, out to the right: the caption first
    EXPECT_GT(TextX(), X(maker->TextIn));
    EXPECT_FLOAT_EQ(X(maker->BigBeam->gameObject()), X(maker->BeamIn));
    world.RunFrames(33);  // the beam has followed, before the next caption's second comes
    EXPECT_FLOAT_EQ(TextX(), X(maker->TextOffscreenposRight));
    EXPECT_FLOAT_EQ(X(maker->BigBeam->gameObject()), X(maker->BeamOffscreenposRight));
}

// The big beam's extras act while a caption rides it in: its ball flares, its sheen pans and
// wobbles, and where it ends the earlier hit effect strikes in the caption's colours at the size
// of the strongest beams; when the caption leaves the strike fades and goes.
TEST_F(TrailerCaptionsTest, TheBigBeamFlaresPansWobblesAndStrikesWhileACaptionRidesIt) {
    ZaptorBeam& beam = *maker->BigBeam;
    EXPECT_NE(beam.GetComponent<MassiveZaptor>(), nullptr);
    auto* flare = beam.Ball->GetComponent<BeamBallFlare>();
    ASSERT_NE(flare, nullptr);
    ZaptorWobble& wobble = *maker->Wobble;
    engine::LineRenderer& sheen = *wobble.Lren;
    world.RunFrames(3 * 60 + 2);  // the first caption comes in from the left
    ZaptorHitEffect* strike = maker->Strike.get();
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->transform().parent(), &maker->BeamTip->transform());
    const float made = engine::Instantiate(ZaptorHitEffect::TemplateName)->transform().localScale().x;
    EXPECT_FLOAT_EQ(strike->transform().localScale().x, made * 5.55f) << "a four-block beam's strike";
    EXPECT_EQ(strike->BodyClouds.front()->color, maker->red.BaseColour);
    EXPECT_EQ(strike->HighlightClouds.front()->color, maker->red.HighLightColour);
    EXPECT_EQ(strike->Sparks->sortingLayerName, "ontopofontop");

    const float flaredBefore = flare->elapsedTime;
    float thinnest = 10, widest = 0;
    const float panBefore = sheen.textureOffset.x;
    for (int i = 0; i < 30; ++i) {
        world.RunFrame();
        thinnest = std::min(thinnest, sheen.widthMultiplier);
        widest = std::max(widest, sheen.widthMultiplier);
    }
    EXPECT_NEAR(flare->elapsedTime - flaredBefore, 0.5f, 0.02f);
    EXPECT_GT(widest - thinnest, TrailerVideoCaptionsMaker::SheenWidth * wobble.Magnitude / 2) << "the sheen wobbles";
    EXPECT_GE(thinnest, TrailerVideoCaptionsMaker::SheenWidth * (1 - wobble.halfmag) - 1e-4f);
    EXPECT_LE(widest, TrailerVideoCaptionsMaker::SheenWidth * (1 + wobble.halfmag) + 1e-4f);
    const float panned = panBefore + 0.5f * 1.5f;
    EXPECT_NEAR(sheen.textureOffset.x, panned - std::floor(panned), 0.03f) << "panned at its rate, wrapping";

    const engine::Handle<ZaptorHitEffect> first = maker->Strike;
    world.RunFrames(90);  // held 1.5 s, then out: the strike fades away before the next caption
    EXPECT_FALSE(first) << "the strike is gone once faded";
    const float leftWidth = sheen.widthMultiplier;
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(sheen.widthMultiplier, leftWidth) << "the wobble stops as the beam leaves";
}

TEST_F(TrailerCaptionsTest, AWorldThatDrawsNothingRunsNoneOfTheBeamsExtras) {
    world.SetVisualsShown(false);
    world.RunFrames(3 * 60 + 40);
    ASSERT_TRUE(maker->Strike) << "the captions still run";
    EXPECT_EQ(maker->BigBeam->Ball->GetComponent<BeamBallFlare>()->elapsedTime, 0);
    EXPECT_EQ(maker->Wobble->Lren->widthMultiplier, 1);
    EXPECT_EQ(maker->Wobble->Lren->textureOffset.x, 0);
}

}  // namespace
}  // namespace matchtest
