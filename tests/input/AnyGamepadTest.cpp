// Questions about every connected gamepad at once.

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "input/AnyGamepad.h"

namespace input_testing {
namespace {

using engine::Input;
namespace L = PadLayout;

class AnyGamepadTest : public InputTest {
protected:
    // Runs the input's own frame without running the world. A second Step with nothing changed in
    // between turns a press into a mere hold.
    static void Step() { Input::BeginFrame(1.0f / 60.0f); }
};

TEST_F(AnyGamepadTest, NoPadsNoAnswers) {
    // A key is down to show that keyboard input does not pass for a pad.
    Input::PressKey(engine::KeyCode::Space);
    Step();
    EXPECT_FALSE(AnyGamepad::IsThere());
    EXPECT_FALSE(AnyGamepad::HoldBack());
    EXPECT_FALSE(AnyGamepad::PressStart());
}

TEST_F(AnyGamepadTest, StickAndTriggersUseTheThresholds) {
    Input::ConnectPad(0, "pad");
    Input::SetPadAxis(0, L::LeftStickY, Constants::GetControlFloat(ControlPrefs::GamePadMoveThreshold));
    Step();
    EXPECT_FALSE(AnyGamepad::Move());  // strictly beyond
    // The push is negative: the size of the deflection counts, not its sign.
    Input::SetPadAxis(0, L::LeftStickY, -0.9f);
    Step();
    EXPECT_TRUE(AnyGamepad::Move());
    EXPECT_TRUE(AnyGamepad::IsThere());
    Input::SetPadAxis(0, L::LeftTrigger, Constants::GetControlFloat(ControlPrefs::GamePadTriggerThreshold));
    Step();
    EXPECT_TRUE(AnyGamepad::Triggers());  // at the threshold counts
}

TEST_F(AnyGamepadTest, IsThereSeesPressesOfButtonsZeroToSix) {
    Input::ConnectPad(0, "pad");
    Input::SetPadButton(0, L::Start, true);
    Step();
    // Start lies outside buttons 0 to 6, so pressing it does not count here; Back lies within
    // them.
    EXPECT_FALSE(AnyGamepad::IsThere());
    Input::SetPadButton(0, L::Back, true);
    Step();
    EXPECT_TRUE(AnyGamepad::IsThere());
    Step();
    EXPECT_FALSE(AnyGamepad::IsThere());  // held, no longer pressed
}

TEST_F(AnyGamepadTest, BackAndStartNeedPadsThatHaveThem) {
    // Seven buttons are the numbers 0 to 6, which takes in Back but not Start. The answer for
    // Start turns true only when a second pad that has the button presses it.
    Input::ConnectPad(0, "small", 7);
    Input::SetPadButton(0, L::Back, true);
    Input::SetPadButton(0, L::Start, true);
    Step();
    EXPECT_TRUE(AnyGamepad::HoldBack());
    EXPECT_FALSE(AnyGamepad::PressStart());
    Input::ConnectPad(1, "full");
    Input::SetPadButton(1, L::Start, true);
    Step();
    EXPECT_TRUE(AnyGamepad::PressStart());
    Step();
    EXPECT_FALSE(AnyGamepad::PressStart());
}

}  // namespace
}  // namespace input_testing
