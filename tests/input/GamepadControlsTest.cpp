// One pad feeding a scheme: buttons, triggers, sticks, the d-pad and face buttons by setting.

#include <gtest/gtest.h>

#include <vector>

#include "InputFixture.h"
#include "input/GamepadControls.h"
#include "input/StickTools.h"

namespace input_testing {
namespace {

namespace L = PadLayout;
using engine::ButtonState;

// The fields are held, pressed this frame, released this frame and seconds held. A fresh press is
// both held and pressed; a release carries the released mark alone.
constexpr ButtonState kPressed{true, true, false, 0};
constexpr ButtonState kReleased{false, false, true, 0};
ButtonState HeldFor(float seconds) {
    return {true, false, false, seconds};
}

// Feeds a hand-set pad to GamepadControls and returns what the scheme was told by that one run.
// The controls object lives through the whole test because it remembers which triggers were down,
// so the order of the Feed calls is part of each test.
class GamepadControlsTest : public InputTest {
protected:
    GamepadControlsTest() { Constants::LocalControlScheme = ControlSchemes::Classic5Button; }
    Journal Feed(const InputPad& feed, int padIndex = 0) {
        controls.Run(scheme, feed, padIndex);
        return Take();
    }
    InputPad pad{20, 6, false};
    RecordingScheme scheme{journal};
    GamepadControls controls;
};

// The axis with the larger deflection picks the direction, and that deflection must be strictly
// greater than the threshold. The direction has a value even without a move: 0.45, 0.45 at
// threshold 0.45 gives Right with moved false, so it means something only when moved is true.
TEST(StickToolsTest, TheDominantAxisBeyondTheThresholdGivesTheDirection) {
    struct Case {
        float h, v, threshold;
        Direction dir;
        bool moved;
    };
    const Case cases[] = {
        {0.45f, 0.45f, 0.45f, Direction::Right, false},  // exactly at the threshold
        {0.5f, 0.5f, 0.45f, Direction::Right, true},     // ties go horizontal
        {-0.3f, 0.6f, 0.45f, Direction::Up, true},      {0.1f, -0.5f, 0.45f, Direction::Down, true},
        {-0.46f, 0.2f, 0.45f, Direction::Left, true},   {0.0f, 0.0f, 0.0f, Direction::Right, false},
    };
    for (const Case& c : cases) {
        const auto [dir, moved] = StickTools::GetDirectionFromStickAxes(c.h, c.v, c.threshold);
        EXPECT_EQ(moved, c.moved) << c.h << "," << c.v;
        EXPECT_EQ(dir, c.dir) << c.h << "," << c.v;
    }
}

// 0.3, -0.4 has length 0.5, and divided by it gives 0.6, -0.8. The length comes back unscaled
// although the limits 0.2 and 0.9 are passed in. A zero stick must give a zero vector, as there is
// no length to divide by.
TEST(StickToolsTest, FreeMoveStickSplitsIntoUnitVectorAndLength) {
    const auto [unit, length] = StickTools::MinMaxStickVecForFreeMove({0.3f, -0.4f}, 0.2f, 0.9f);
    EXPECT_FLOAT_EQ(length, 0.5f);
    EXPECT_FLOAT_EQ(unit.x, 0.6f);
    EXPECT_FLOAT_EQ(unit.y, -0.8f);
    const auto [zero, none] = StickTools::MinMaxStickVecForFreeMove({0, 0}, 0.2f, 0.9f);
    EXPECT_EQ(zero, engine::Vector2::zero());
    EXPECT_EQ(none, 0.0f);
}

TEST_F(GamepadControlsTest, TheLeftStickStepsAndTheDpadOnlyWhenTheStickIsCentred) {
    // The d-pad stays held through both feeds. At 0.8 the stick makes a step and wins; 0.3 is too
    // small for one, so the stick counts as centred.
    pad.SetButton(L::DpadLeft, HeldFor(1));
    pad.SetAxis(L::LeftStickY, 0.8f);
    EXPECT_EQ(Feed(pad), Journal{"AxisOneStick Up"});
    pad.SetAxis(L::LeftStickY, 0.3f);
    EXPECT_EQ(Feed(pad), Journal{"AxisOneStick Left"});
}

TEST_F(GamepadControlsTest, TheNewestDpadPressWinsAndTiesGoUpRightDownLeft) {
    // The shortest hold time marks the newest press: 0.1 s for Up beats 0.5 s for Right. Later
    // Right, Down and Left all stand at 0.5 and the fixed order decides, with Right first and Down
    // ahead of Left.
    pad.SetButton(L::DpadRight, HeldFor(0.5f));
    pad.SetButton(L::DpadUp, HeldFor(0.1f));
    EXPECT_EQ(Feed(pad), Journal{"AxisOneStick Up"});
    pad.SetButton(L::DpadUp, {});
    EXPECT_EQ(Feed(pad), Journal{"AxisOneStick Right"});
    pad.SetButton(L::DpadLeft, HeldFor(0.5f));
    pad.SetButton(L::DpadDown, HeldFor(0.5f));
    EXPECT_EQ(Feed(pad), Journal{"AxisOneStick Right"});
    pad.SetButton(L::DpadRight, {});
    EXPECT_EQ(Feed(pad), Journal{"AxisOneStick Down"});
}

TEST_F(GamepadControlsTest, ASlightPushTurnsOnlyUnderAnalog) {
    pad.SetAxis(L::LeftStickX, -0.3f);
    EXPECT_TRUE(Feed(pad).empty());
    Constants::LocalControlScheme = ControlSchemes::Analog;
    EXPECT_EQ(Feed(pad), Journal{"SmallAxis Left"});
}

TEST_F(GamepadControlsTest, TheActionButtonEndsTheButtonStepBeforeTriggers) {
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    // The trigger is down from the first feed on, but a press or release of the bottom button ends
    // the step before triggers are checked. Its state is therefore not stored yet, and the third
    // feed, with the button idle, still sees a new edge.
    pad.SetButton(L::BottomFace, kPressed);
    pad.SetAxis(L::RightTrigger, 1);
    EXPECT_EQ(Feed(pad), Journal{"ActionPressed"});
    pad.SetButton(L::BottomFace, kReleased);
    EXPECT_EQ(Feed(pad), Journal{"ActionReleased"});
    pad.SetButton(L::BottomFace, {});
    EXPECT_EQ(Feed(pad), Journal{"ActionPressed"});  // the trigger's edge, seen on its first check
}

TEST_F(GamepadControlsTest, ATriggerAtTheThresholdFiresOnceWhileHeld) {
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    pad.SetAxis(L::LeftTrigger, Constants::GetControlFloat(ControlPrefs::GamePadTriggerThreshold));
    EXPECT_EQ(Feed(pad), Journal{"ActionPressed"});
    EXPECT_TRUE(Feed(pad).empty());
    // Edges come from comparing with the stored state: one line when 0.2 falls below the
    // threshold, then none while the trigger stays up.
    pad.SetAxis(L::LeftTrigger, 0.2f);
    EXPECT_EQ(Feed(pad), Journal{"ActionReleased"});
    EXPECT_TRUE(Feed(pad).empty());
}

TEST_F(GamepadControlsTest, TriggerEdgesAreKeptPerPad) {
    Constants::LocalControlScheme = ControlSchemes::SixButton;
    pad.SetAxis(L::RightTrigger, 1);
    EXPECT_EQ(Feed(pad, 0), Journal{"HoldPressed"});
    EXPECT_EQ(Feed(pad, 1), Journal{"HoldPressed"});
    EXPECT_TRUE(Feed(pad, 0).empty());
    // The key joins pad number and axis. With the axis alone, pad 1 would have found pad 0's
    // trigger already down and reported nothing.
    EXPECT_TRUE(controls.TriggersDown.at(Coord(1, L::RightTrigger)));
    pad.SetAxis(L::RightTrigger, 0);
    EXPECT_EQ(Feed(pad, 0), Journal{"HoldReleased"});
}

TEST_F(GamepadControlsTest, TriggersAndShouldersActOnlyWhereTheSettingUsesThem) {
    pad.SetAxis(L::RightTrigger, 1);
    pad.SetButton(L::LeftShoulder, kPressed);
    EXPECT_TRUE(Feed(pad).empty());
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    // Had the first feed stored the trigger as down, this return to 0 would add an ActionReleased.
    pad.SetAxis(L::RightTrigger, 0);
    EXPECT_EQ(Feed(pad), Journal{"ActionPressed"});  // the shoulder; the trigger was never down
    pad.SetButton(L::LeftShoulder, {});
    pad.SetButton(L::RightShoulder, kReleased);
    EXPECT_EQ(Feed(pad), Journal{"ActionReleased"});
}

TEST_F(GamepadControlsTest, NineButtonTurnsWithTheRightStick) {
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    pad.SetAxis(L::LeftStickX, 1);
    pad.SetAxis(L::RightStickY, -0.2f);
    EXPECT_EQ(Feed(pad), (Journal{"AxisOneStick Right", "AxisTwo Down"}));
}

TEST_F(GamepadControlsTest, EightButtonFaceButtonsTurnAfterThePlainAction) {
    Constants::LocalControlScheme = ControlSchemes::EightButton;
    pad.SetButton(L::BottomFace, kPressed);
    pad.SetButton(L::TopFace, kPressed);
    EXPECT_EQ(Feed(pad), (Journal{"ActionPressed", "AxisThree Down"}));
    // One face button turns per feed. The top button keeps its pressed mark through both, yet the
    // bottom one and then the left one come before it. The bottom one, now merely held, gives
    // neither an action nor a turn.
    pad.SetButton(L::BottomFace, HeldFor(0.1f));
    pad.SetButton(L::LeftFace, kPressed);
    EXPECT_EQ(Feed(pad), (Journal{"AxisThree Left"}));
}

TEST_F(GamepadControlsTest, FreeMoveFeedsTheStickMappedOntoTheCircleOverTheDpadAndNothingElse) {
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    // The corner 1, 1 has length 1.414; mapped onto the circle it becomes 0.7071, 0.7071 with
    // magnitude 1. The held d-pad is passed over because the stick is not at rest.
    pad.SetAxis(L::LeftStickX, 1);
    pad.SetAxis(L::LeftStickY, 1);
    pad.SetButton(L::DpadUp, HeldFor(0));
    EXPECT_EQ(Feed(pad), Journal{"FreeAxis"});
    EXPECT_NEAR(scheme.lastFree.stick.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(scheme.lastFree.stick.y, 0.70710677f, 1e-6f);
    EXPECT_NEAR(scheme.lastFree.magnitude, 1.0f, 1e-6f);
    EXPECT_EQ(scheme.lastFree.turnthresh, Constants::GetControlFloat(ControlPrefs::FreeTurnThreshGamepad));
    EXPECT_EQ(scheme.lastFree.movemin, Constants::GetControlFloat(ControlPrefs::FreeMinMoveGamePad));
    EXPECT_EQ(scheme.lastFree.movemax, Constants::GetControlFloat(ControlPrefs::FreeMaxMoveGamePad));
}

TEST_F(GamepadControlsTest, UnderFreeMoveTheDpadPushesTheRestingStickFully) {
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    struct Case {
        std::vector<int> held;
        engine::Vector2 stick;
    };
    // Two d-pad buttons together must not push harder than one, so -1, 1 is brought to length 1,
    // and 1 / 1.414 = 0.7071.
    const float diagonal = 0.70710677f;
    for (const Case& c : {Case{{L::DpadRight}, {1, 0}}, Case{{L::DpadDown}, {0, -1}},
                          Case{{L::DpadUp, L::DpadLeft}, {-diagonal, diagonal}}}) {
        InputPad dpad(L::ButtonCount, L::AxisCount, false);
        for (int button : c.held) dpad.SetButton(button, HeldFor(0.2f));
        EXPECT_EQ(Feed(dpad), Journal{"FreeAxis"});
        EXPECT_NEAR(scheme.lastFree.stick.x, c.stick.x, 1e-6f);
        EXPECT_NEAR(scheme.lastFree.stick.y, c.stick.y, 1e-6f);
        EXPECT_NEAR(scheme.lastFree.magnitude, 1, 1e-6f);
    }
}

TEST_F(GamepadControlsTest, MissingButtonsAndAxesReadAsIdle) {
    // One button and one axis: numbers past these lie beyond the pad's end and must count as idle.
    const InputPad tiny(1, 1, false);
    EXPECT_TRUE(Feed(tiny).empty());
    InputPad oneAxis(15, 1, false);
    oneAxis.SetAxis(L::LeftStickX, 1);  // a stick needs both of its axes
    EXPECT_TRUE(Feed(oneAxis).empty());
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    EXPECT_TRUE(Feed(oneAxis).empty());
}

TEST_F(GamepadControlsTest, UseGamePadsOffSilencesRealPadsButNotKeyboardPads) {
    Constants::SetControlBool(ControlPrefs::UseGamePads, false);
    pad.SetButton(L::BottomFace, kPressed);
    EXPECT_TRUE(Feed(pad).empty());
    // The third argument marks a pad fed from the keyboard, which UseGamePads does not govern.
    InputPad keys(L::ButtonCount, L::AxisCount, true);
    keys.SetButton(L::BottomFace, kPressed);
    EXPECT_EQ(Feed(keys), Journal{"ActionPressed"});
}

}  // namespace
}  // namespace input_testing
