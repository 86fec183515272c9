// The pads that keyboard inputs 1 and 2 drive.

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "input/GamepadControls.h"
#include "input/VirtualPad.h"

namespace input_testing {
namespace {

namespace L = PadLayout;
using engine::Input;
using engine::KeyCode;

constexpr float kFrame = 1.0f / 60.0f;

class VirtualPadTest : public InputTest {
protected:
    // The pads are members, so they are built before this body sets the scheme. They have to
    // follow the scheme as it stands at refresh, which the tests that switch it midway rely on.
    VirtualPadTest() { Constants::LocalControlScheme = ControlSchemes::Classic5Button; }
    // One call is one whole frame: the input frame begins first, then the pad reads it. Stepping
    // one pad also moves the shared input on, so a press edge seen by Step(one) is over by
    // Step(two). The returned reference shows the pad's current state and changes with its next
    // step.
    const InputPad& Step(VirtualPad& pad) {
        Input::BeginFrame(kFrame);
        pad.Refresh(kFrame);
        return pad.pad();
    }
    VirtualPad one{1};
    VirtualPad two{2};
};

TEST_F(VirtualPadTest, TheActionKeyIsTheBottomFaceButton) {
    Input::PressKey(KeyCode::Space);
    EXPECT_TRUE(Step(one).GetButtonDown(L::BottomFace));
    EXPECT_TRUE(one.pad().IsVirtual());
    EXPECT_FALSE(Step(one).GetButtonDown(L::BottomFace));
    EXPECT_TRUE(one.pad().GetButton(L::BottomFace));
    // Held time starts at zero on the frame of the press, so after the second frame it is exactly
    // one frame long.
    EXPECT_FLOAT_EQ(one.pad().GetButtonHeldTime(L::BottomFace), kFrame);
    Input::ReleaseKey(KeyCode::Space);
    EXPECT_TRUE(Step(one).GetButtonUp(L::BottomFace));
    EXPECT_FALSE(Step(two).GetButton(L::BottomFace));
}

TEST_F(VirtualPadTest, HoldIsTheRightTrigger) {
    Input::PressKey(KeyCode::RightShift);
    EXPECT_EQ(Step(two).GetAxis(L::RightTrigger), 1.0f);
    EXPECT_EQ(Step(one).GetAxis(L::RightTrigger), 0.0f);
}

TEST_F(VirtualPadTest, DirectionKeysAreTheDpadAndTheNewestPressWins) {
    Input::PressKey(KeyCode::D);
    // Two steps put D's press in the past before W goes down, which makes W clearly the newer key.
    // Once W is released, D is still held and takes over again.
    Step(one);
    Step(one);
    Input::PressKey(KeyCode::W);
    EXPECT_EQ(GamepadControls::DpadDirection(Step(one)), Direction::Up);
    EXPECT_EQ(one.pad().GetAxis(L::LeftStickX), 0.0f);  // the stick is left to free movement
    Input::ReleaseKey(KeyCode::W);
    EXPECT_EQ(GamepadControls::DpadDirection(Step(one)), Direction::Right);
}

TEST_F(VirtualPadTest, UnderFreeMoveTwoDirectionKeysMakeADiagonalStick) {
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    Input::PressKey(KeyCode::UpArrow);
    Input::PressKey(KeyCode::LeftArrow);
    Step(two);
    // Each axis reaches its full value on the diagonal: the stick is (-1, 1), not scaled back to
    // length 1.
    EXPECT_EQ(two.pad().GetAxis(L::LeftStickX), -1.0f);
    EXPECT_EQ(two.pad().GetAxis(L::LeftStickY), 1.0f);
    // Left and right are now both held and cancel out to 0. The newest press does not win here,
    // unlike on the d-pad.
    Input::PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Step(two).GetAxis(L::LeftStickX), 0.0f);
}

TEST_F(VirtualPadTest, TurningKeysAreTheRightStickOrUnderEightButtonTheFaceButtons) {
    Input::PressKey(KeyCode::J);
    Step(one);
    EXPECT_EQ(one.pad().GetAxis(L::RightStickX), -1.0f);
    EXPECT_FALSE(one.pad().GetButton(L::LeftFace));
    Input::PressKey(KeyCode::K);
    EXPECT_EQ(Step(one).GetAxis(L::RightStickY), -1.0f);  // the newest turning key
    EXPECT_FALSE(one.pad().GetButton(L::BottomFace));

    Constants::LocalControlScheme = ControlSchemes::EightButton;
    Input::ReleaseKey(KeyCode::J);
    Input::ReleaseKey(KeyCode::K);
    // This frame takes in the releases, so K and J can give fresh press edges in the loop.
    Step(one);
    const std::pair<KeyCode, int> faces[] = {{KeyCode::I, L::TopFace},
                                             {KeyCode::K, L::BottomFace},
                                             {KeyCode::L, L::RightFace},
                                             {KeyCode::J, L::LeftFace}};
    for (auto [key, button] : faces) {
        Input::PressKey(key);
        EXPECT_TRUE(Step(one).GetButtonDown(button)) << button;
        Input::ReleaseKey(key);
        // Lets the release pass before the next key, so each face button is tested alone.
        Step(one);
    }
}

TEST_F(VirtualPadTest, AKeyAlreadyHeldWhenThePadAppearsIsNoPress) {
    Input::PressKey(KeyCode::Space);
    Input::BeginFrame(kFrame);
    // The first frame takes the press and the second leaves the key merely held. A pad that
    // compared the key with its own empty past would wrongly report a press on its first refresh.
    Input::BeginFrame(kFrame);
    VirtualPad late{1};
    late.Refresh(kFrame);
    EXPECT_TRUE(late.pad().GetButton(L::BottomFace));
    EXPECT_FALSE(late.pad().GetButtonDown(L::BottomFace));
}

// An idle pad skips its refresh until one of its keys changes: the edges still last one frame.
TEST_F(VirtualPadTest, APadLeftIdleWakesOnTheFrameItsKeyGoesDownAndSettlesAfterItGoesUp) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Step(one).GetButton(L::BottomFace));
    Input::PressKey(KeyCode::Space);
    EXPECT_TRUE(Step(one).GetButtonDown(L::BottomFace));
    EXPECT_FLOAT_EQ(Step(one).GetButtonHeldTime(L::BottomFace), kFrame);
    Input::ReleaseKey(KeyCode::Space);
    EXPECT_TRUE(Step(one).GetButtonUp(L::BottomFace));
    // The release edge belongs to the frame before this loop. A pad that went idle too early would
    // keep showing it here.
    for (int i = 0; i < 3; ++i) {
        const InputPad& pad = Step(one);
        EXPECT_FALSE(pad.GetButton(L::BottomFace) || pad.GetButtonUp(L::BottomFace) || pad.GetButtonDown(L::BottomFace));
    }
    Input::PressKey(KeyCode::Space);
    EXPECT_TRUE(Step(one).GetButtonDown(L::BottomFace));
    // The second press counts from zero again and does not carry over the time of the first.
    EXPECT_FLOAT_EQ(one.pad().GetButtonHeldTime(L::BottomFace), 0.0f);
}

TEST_F(VirtualPadTest, ReboundKeysDriveThePad) {
    // The pad already exists when the bind changes, so it must look up its keys afterwards. Up
    // moves from W to E, and W then does nothing.
    KeyBindTables::KeyBinds()[1].MyMapping[BoundControls::Up] = KeyCode::E;
    Input::PressKey(KeyCode::W);
    EXPECT_FALSE(Step(one).GetButton(L::DpadUp));
    Input::PressKey(KeyCode::E);
    EXPECT_TRUE(Step(one).GetButton(L::DpadUp));
}

}  // namespace
}  // namespace input_testing
