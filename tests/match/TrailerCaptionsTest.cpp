#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "engine/SceneManager.h"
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

}  // namespace
}  // namespace matchtest
