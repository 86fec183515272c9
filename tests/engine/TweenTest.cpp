/*
 * Runs tweens and the Translater on a fixed-step world and compares the transform or colour they
 * leave with hand-worked values. A test sets the tween's fields, calls Begin or Go, steps a
 * counted number of frames and reads the result. Begin applies the starting state at once, so a
 * test may check it before stepping a frame. Frame counts stay clear of the exact end of a pass:
 * 17 frames is still inside a 0.3 s pass, 20 or more is past it. A parameterized fixture covers
 * the flags that start a pass without a call to Begin.
 */
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/Renderer.h"
#include "engine/Translater.h"
#include "engine/Tween.h"
#include "engine/UIElements.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// On the fixed 1/60 s clock a 0.3 s pass spans 18 frames: frame 0 applies ratio 0, the frame
// whose elapsed time first exceeds 0.3 s applies the end state.
class Tweens : public RuntimeTest {
protected:
    // The component is added and one frame run before the pointer is handed back, so Start is
    // already behind it. A test that needs to act before Start has to build its object itself, as
    // the start-flag test does.
    template <class T>
    T* MakeTween(const char* name = "tweened") {
        GameObject* object = Make(name);
        T* tween = object->AddComponent<T>();
        world.RunFrame();  // under way, so a frame's delta is known when the pass starts
        return tween;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame();
    }
};

TEST_F(Tweens, ScaleEasesToTwiceItsStartAndEndsOnTheFrameAfterItsTime) {
    auto* tween = MakeTween<TweenScale>();
    tween->transform().SetLocalScale({2, 2, 2});
    tween->Begin(nullptr);
    EXPECT_FLOAT_EQ(tween->transform().localScale().x, 2);  // ratio 0 at once
    Frames(9);                                               // 0.15 s: halfway
    EXPECT_NEAR(tween->transform().localScale().x, 3, 1e-3);
    // Frame 17 stands at 0.283 s, so the pass is still under way. Three more frames bring it to
    // 0.333 s, past the end whichever way rounding falls.
    Frames(8);
    EXPECT_TRUE(tween->Running());
    Frames(3);
    EXPECT_FALSE(tween->Running());
    EXPECT_FLOAT_EQ(tween->transform().localScale().x, 4);
}

TEST_F(Tweens, TheCurveShapesTheWayAndTheEndStateBypassesIt) {
    auto* tween = MakeTween<TweenScale>();
    tween->Curve = [](float t) { return t * t; };
    tween->Begin(nullptr);
    Frames(9);
    EXPECT_NEAR(tween->transform().localScale().x, 1.25f, 1e-3);  // 0.5 squared
    // Swapping in a curve that is zero everywhere separates the two paths: an end state sent
    // through the curve would leave the scale at 1, while ratio 1 applied directly gives 2.
    tween->Curve = [](float) { return 0.0f; };
    Frames(12);
    EXPECT_FLOAT_EQ(tween->transform().localScale().x, 2);  // ratio 1 exactly, not Curve(1)
}

TEST_F(Tweens, ReverseRunsBackAndEndsAtTheStateForZero) {
    auto* tween = MakeTween<TweenScale>();
    tween->Reverse = true;
    // A reversed pass starts from the state for ratio 1, twice the initial scale of 1, and
    // finishes on the state for ratio 0.
    tween->Begin(nullptr);
    EXPECT_FLOAT_EQ(tween->transform().localScale().x, 2);
    Frames(30);
    EXPECT_FLOAT_EQ(tween->transform().localScale().x, 1);
}

TEST_F(Tweens, RepeatingPingPongTranslateGoesOutAndBackForever) {
    auto* tween = MakeTween<TweenTranslate>();
    tween->TranslateVec = {6, 0, 0};
    tween->repeat = tween->pingpong = true;
    tween->Begin(nullptr);
    std::vector<int> xs;
    // Each sample is taken before its nine frames are run, so the nine samples fall on frames 0, 9
    // and so on up to 72. A pass is 18 frames, hence 3 units for nine frames, and the range covers
    // two full round trips. Rounding hides the small drift of summed frame times.
    for (int frame = 0; frame <= 72; frame += 9) {
        xs.push_back(static_cast<int>(std::lround(tween->transform().position().x)));
        Frames(9);
    }
    EXPECT_THAT(xs, ElementsAre(0, 3, 6, 3, 0, 3, 6, 3, 0));
    EXPECT_TRUE(tween->Running());
}

TEST_F(Tweens, RepeatWithoutPingPongRestartsEachPass) {
    auto* tween = MakeTween<TweenTranslate>();
    tween->TranslateVec = {6, 0, 0};
    tween->repeat = true;
    tween->Begin(nullptr);
    // The first pass ends at x = 6 and the next starts again from 0. Nine frames into it the ratio
    // is 0.5, so x is 6 * 0.5 = 3, whereas a tween that had stopped would stay at 6.
    Frames(27);  // 1.5 passes
    EXPECT_NEAR(tween->transform().position().x, 3, 1e-2);
}

TEST_F(Tweens, TranslateToADestinationKeepsIgnoredAxesAndOvershootsWithTheCurve) {
    GameObject* target = Make("target");
    target->transform().SetPosition({10, 20, 30});
    auto* tween = MakeTween<TweenTranslate>();
    tween->transform().SetPosition({0, 5, 0});
    tween->Destination = target;
    tween->IgnoreY = true;
    tween->Curve = [](float t) { return t * 1.5f; };
    tween->Begin(nullptr);
    Frames(12);  // 0.2 s: t = 2/3, applied 1
    EXPECT_NEAR(tween->transform().position().x, 10, 1e-2);
    EXPECT_NEAR(tween->transform().position().y, 5, 1e-4);
    // Fifteen frames are 0.25 s, so t = 5/6 and the curve yields 1.25, which puts x at 12.5.
    // Ratios above 1 are applied as they come and not clamped.
    Frames(3);  // past the end: overshoots by half
    EXPECT_NEAR(tween->transform().position().x, 12.5f, 0.2f);
    // The end state uses ratio 1 without the curve, so x comes back from the overshoot to exactly
    // 10. Y keeps the mover's own 5 and not the target's 20.
    Frames(6);
    EXPECT_EQ(tween->transform().position(), (Vector3{10, 5, 30}));
}

TEST_F(Tweens, TranslateKeepsItsFirstOriginForLaterPasses) {
    auto* tween = MakeTween<TweenTranslate>();
    tween->TranslateVec = {1, 0, 0};
    tween->Begin(nullptr);
    Frames(30);
    // The object now stands at x = 1. Taking the origin afresh would start this pass there, but
    // the origin from the first Begin is kept, so x returns to 0.
    tween->Begin(nullptr);
    EXPECT_FLOAT_EQ(tween->transform().position().x, 0);  // back at the first origin
}

// Each setup reads the current angle and adds BeginRotation to it. The first pass therefore runs
// from 0 + 10 to 10 + 90 = 100, and the second starts at 100 + 10 = 110.
TEST_F(Tweens, RotationAddsBeginRotationAtEverySetupUnlessToldNotTo) {
    auto* tween = MakeTween<TweenRotate>();
    tween->BeginRotation = {0, 0, 10};
    tween->Rotation = {0, 0, 90};
    tween->Begin(nullptr);
    EXPECT_FLOAT_EQ(tween->transform().localEulerAngles().z, 10);
    Frames(30);
    EXPECT_FLOAT_EQ(tween->transform().localEulerAngles().z, 100);
    tween->Begin(nullptr);
    EXPECT_FLOAT_EQ(tween->transform().localEulerAngles().z, 110);  // 100 + 10

    // Set while the second pass is running, the flag affects only the next Begin. That pass ends
    // at 200, so another setup would start the third at 210; skipping it reuses the stored 110.
    tween->DontSetupAgain = true;
    Frames(30);
    tween->Begin(nullptr);
    EXPECT_FLOAT_EQ(tween->transform().localEulerAngles().z, 110);  // the same start again
}

// Both Image and Text are assigned, and the image takes the gradient while the text keeps its
// green. Halfway from black to red the red channel is 0.5.
TEST_F(Tweens, ColourGoesToTheFirstTargetPresentOnly) {
    GameObject* object = Make("label");
    auto* image = object->AddComponent<Image>();
    auto* text = object->AddComponent<Text>();
    text->color = Color::green();
    auto* tween = object->AddComponent<TweenColor>();
    world.RunFrame();
    tween->ColorSequence = Gradient::Between(Color::black(), Color::red());
    tween->Image = image;
    tween->Text = text;
    tween->Begin(nullptr);
    Frames(9);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-3);
    Frames(12);
    EXPECT_EQ(image->color, Color::red());
    EXPECT_EQ(text->color, Color::green());
}

TEST_F(Tweens, AlphaOnlyKeepsTheColourFoundAtSetup) {
    GameObject* object = Make("sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->color = Color::blue();
    auto* tween = object->AddComponent<TweenColor>();
    world.RunFrame();
    tween->Sprite = sprite;
    tween->AlphaOnly = true;
    // The gradient's white must not show up in the result. Only its alpha, falling from 1 to 0, is
    // combined with the sprite's own blue.
    tween->ColorSequence = Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    tween->Begin(nullptr);
    Frames(30);
    EXPECT_EQ(sprite->color, Color(0, 0, 1, 0));
}

TEST_F(Tweens, BeginDuringAPassRestartsAtZeroAndReplacesTheCallback) {
    auto* tween = MakeTween<TweenScale>();
    tween->DontSetupAgain = true;  // so ratio 0 is the first pass's start
    std::vector<std::string> calls;
    tween->Begin([&] { calls.push_back("first"); });
    Frames(12);
    tween->Begin([&] { calls.push_back("second"); });
    EXPECT_FLOAT_EQ(tween->transform().localScale().x, 1);
    // By now 29 frames have passed since the first Begin, more than one pass, but only 17 since
    // the second. An empty list shows that the restart dropped the first callback without calling
    // it.
    Frames(17);
    EXPECT_TRUE(calls.empty());
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("second"));
}

// The object is held by a Handle because the tween itself goes away with it, and a handle to a
// destroyed object compares equal to nullptr. The delay is 30 frames and the pass 18, so the 52
// frames run here cover both.
TEST_F(Tweens, DelayWaitsBeforeSetupAndDestroyWhenCompleteRemovesTheObject) {
    auto* tween = MakeTween<TweenScale>();
    const Handle<GameObject> object = tween->gameObject();
    tween->DelayTime = 0.5f;
    tween->DestroyWhenComplete = true;
    tween->Begin(nullptr);
    tween->transform().SetLocalScale({3, 3, 3});  // before the setup: the pass starts from here
    Frames(31);
    // Just after the delay the pass has barely begun, and one frame adds 3 / 18, about 0.17, which
    // the tolerance allows for. A setup made at Begin would have started from scale 1 instead.
    EXPECT_NEAR(tween->transform().localScale().x, 3, 0.2f);
    Frames(21);
    EXPECT_EQ(object, nullptr);
}

// One row of the flag table: the two flags, then whether a pass should be running after Start and
// after the object is deactivated and activated again.
struct StartFlagsCase {
    bool goOnStart, goOnEnable;
    bool runsAfterStart, runsAfterReEnable;
};

class TweenStartFlags : public Tweens, public ::testing::WithParamInterface<StartFlagsCase> {};

TEST_P(TweenStartFlags, BeginOnTheOneFlagThatIsSet) {
    const StartFlagsCase& c = GetParam();
    auto* tween = Make("tweened")->AddComponent<TweenScale>();  // not started yet
    tween->GoOnStart = c.goOnStart;
    tween->GoOnEnable = c.goOnEnable;
    // A pass this long cannot finish within the test, so Running() turns false only when something
    // ends the pass.
    tween->TweenTime = 10;
    tween->SetEnabled(false);
    tween->SetEnabled(true);  // the flags are set now: this enable counts
    // Enabling may already have begun a pass before Start. That state is remembered so that the
    // check after the frame accepts a pass from either source.
    const bool enabledRun = tween->Running();
    world.RunFrame();  // Start
    EXPECT_EQ(tween->Running(), c.runsAfterStart || enabledRun);
    tween->gameObject()->SetActive(false);  // ends the pass
    tween->gameObject()->SetActive(true);
    EXPECT_EQ(tween->Running(), c.runsAfterReEnable);
}

// Exactly one flag has to be set for a pass to begin. GoOnStart alone acts once and not on a later
// activation, GoOnEnable alone acts on both, and the two together are expected to behave like
// neither.
INSTANTIATE_TEST_SUITE_P(Flags, TweenStartFlags,
                         ::testing::Values(StartFlagsCase{false, false, false, false},
                                           StartFlagsCase{true, false, true, false},
                                           StartFlagsCase{false, true, true, true},
                                           StartFlagsCase{true, true, false, false}));

TEST_F(Tweens, TranslaterMovesFromWhereItIsWhenToldToForgetItsOrigin) {
    GameObject* target = Make("target");
    target->transform().SetPosition({10, 0, 0});
    auto* mover = MakeTween<Translater>();
    mover->Destination = target;
    mover->DelayTime = 0.3f;
    mover->Go(false);
    Frames(18);
    EXPECT_FLOAT_EQ(mover->transform().position().x, 0);  // still waiting
    Frames(30);
    EXPECT_FLOAT_EQ(mover->transform().position().x, 10);

    mover->DelayTime = 0;
    target->transform().SetPosition({20, 0, 0});
    // Go(false) keeps the origin of the first move, so the object jumps from 10 back to 0 before
    // heading for 20. Go(true) further down drops that origin and starts from where the object
    // stands, 20, which makes 25 the halfway point to 30.
    mover->Go(false);  // from the kept origin
    EXPECT_FLOAT_EQ(mover->transform().position().x, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(mover->transform().position().x, 20);

    target->transform().SetPosition({30, 0, 0});
    mover->Go(true);  // from here
    EXPECT_FLOAT_EQ(mover->transform().position().x, 20);
    Frames(9);
    EXPECT_NEAR(mover->transform().position().x, 25, 1e-3);
}

TEST_F(Tweens, TranslaterWithGoOnStartMovesWheneverEnabledAndCanDestroyItsObject) {
    auto* mover = MakeTween<Translater>();
    const Handle<GameObject> object = mover->gameObject();
    mover->TranslateVec = {0, 4, 0};
    mover->DestroyWhenComplete = true;
    mover->GoOnStart = true;
    // MakeTween has already run Start, so the flag can only take effect through this switch off
    // and on again.
    mover->SetEnabled(false);
    mover->SetEnabled(true);
    EXPECT_TRUE(mover->Running());
    Frames(9);
    EXPECT_NEAR(mover->transform().position().y, 2, 1e-3);
    Frames(12);
    EXPECT_EQ(object, nullptr);
}

}  // namespace
}  // namespace engine::testing
