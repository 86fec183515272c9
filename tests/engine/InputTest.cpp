/*
 * Queues raw input events, starts a frame and checks what a reader of the input state then sees.
 * Events wait in Input until BeginFrame takes them in, so the order is queue, begin the frame,
 * check. That state is static and outlives a test, which is why the fixture resets it before and
 * after. Keys, mouse buttons, touches and pads share the same rhythm: a change is reported for one
 * frame and then gives way to a steady state.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The length passed for every frame, in seconds. Held times are sums of it, so the expected
// durations can be written as multiples.
constexpr float kFrame = 1.0f / 60.0f;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    static void Frame() { Input::BeginFrame(kFrame); }

    // Puts the three answers for one key into one value, so a single comparison also catches a
    // flag that should have been off.
    struct KeyView {
        bool held, down, up;
        bool operator==(const KeyView&) const = default;
    };
    static KeyView Key(KeyCode key) {
        return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
    }
};

TEST(KeyCodesTest, StoredNumbersNeverChange) {
    struct Case {
        KeyCode key;
        int number;
    };
    // The numbers are written out and not computed, so moving an enumerator shows up here. Pads
    // take blocks of 20: button 19 of pad 8 is 350 + 7 * 20 + 19 = 509. Mouse button 2 is 323 + 2
    // = 325.
    const Case cases[] = {
        {KeyCode::Backspace, 8},
        {KeyCode::Tab, 9},
        {KeyCode::Return, 13},
        {KeyCode::Escape, 27},
        {KeyCode::Space, 32},
        {KeyCode::Minus, 45},
        {KeyCode::Equals, 61},
        {KeyCode::Alpha0, 48},
        {KeyCode::Alpha9, 57},
        {KeyCode::A, 97},
        {KeyCode::B, 98},
        {KeyCode::D, 100},
        {KeyCode::I, 105},
        {KeyCode::J, 106},
        {KeyCode::K, 107},
        {KeyCode::L, 108},
        {KeyCode::S, 115},
        {KeyCode::W, 119},
        {KeyCode::Z, 122},
        {KeyCode::Keypad0, 256},
        {KeyCode::Keypad4, 260},
        {KeyCode::Keypad5, 261},
        {KeyCode::Keypad6, 262},
        {KeyCode::Keypad8, 264},
        {KeyCode::KeypadEnter, 271},
        {KeyCode::UpArrow, 273},
        {KeyCode::DownArrow, 274},
        {KeyCode::RightArrow, 275},
        {KeyCode::LeftArrow, 276},
        {KeyCode::Insert, 277},
        {KeyCode::PageDown, 281},
        {KeyCode::F1, 282},
        {KeyCode::F15, 296},
        {KeyCode::RightShift, 303},
        {KeyCode::LeftShift, 304},
        {KeyCode::RightControl, 305},
        {KeyCode::LeftControl, 306},
        {KeyCode::RightAlt, 307},
        {KeyCode::LeftAlt, 308},
        {KeyCode::Mouse0, 323},
        {KeyCode::Mouse6, 329},
        {KeyCode::JoystickButton0, 330},
        {KeyCode::Joystick1Button0, 350},
        {JoystickButtonKey(8, 19), 509},
        {MouseButtonKey(2), 325},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.key), c.number);
}

TEST_F(InputTest, KeyIsDownThenHeldThenUpEachForTheirFrames) {
    Input::PressKey(KeyCode::W);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));  // nothing before the frame begins
    Frame();
    EXPECT_EQ(Key(KeyCode::W), (KeyView{true, true, false}));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_EQ(Key(KeyCode::W), (KeyView{true, false, false}));
    EXPECT_FALSE(Input::anyKeyDown());
    // The repeat adds no new press, so the release queued after it takes effect on the very next
    // frame.
    Input::PressKey(KeyCode::W);  // a repeat while held changes nothing
    Input::ReleaseKey(KeyCode::W);
    Frame();
    // On the frame of the release the key is up and already no longer held.
    EXPECT_EQ(Key(KeyCode::W), (KeyView{false, false, true}));
    Frame();
    EXPECT_EQ(Key(KeyCode::W), (KeyView{false, false, false}));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, PressAndReleaseBetweenFramesAreSeenOnSuccessiveFrames) {
    // A tap is a press and a release, so with the next two lines Space has four changes waiting.
    // Each frame takes one change per key, giving down, up, down, up and then idle, so that short
    // presses are not lost.
    Input::TapKey(KeyCode::Space);
    Input::PressKey(KeyCode::Space);
    Input::ReleaseKey(KeyCode::Space);
    Input::TapKey(KeyCode::Return);
    const KeyView down{true, true, false}, up{false, false, true}, idle{false, false, false};
    const KeyView expected[] = {down, up, down, up, idle};
    for (const KeyView& want : expected) {
        Frame();
        EXPECT_EQ(Key(KeyCode::Space), want);
    }
    // Return was queued after Space but is a separate key: it did not wait for Space.
    Input::Reset();
    // Only one change per key has to wait, not one per frame: two different keys go down together.
    Input::TapKey(KeyCode::Space);
    Input::TapKey(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, TypedTextAndWheelLastOneFrame) {
    Input::QueueText("h");
    // Texts queued before one frame are joined in order, and wheel steps are added up: 1 + 2 = 3.
    Input::QueueText("é!");
    Input::ScrollMouse({0, 1});
    Input::ScrollMouse({0, 2});
    Frame();
    EXPECT_EQ(Input::inputString(), "hé!");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    // Nothing new was queued, so the text and the wheel go back to empty and do not repeat.
    Frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

TEST_F(InputTest, MouseButtonsAreKeysToo) {
    Input::SetMousePosition({100, 50});
    Input::PressMouseButton(2);
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse2));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Mouse key codes end at Mouse6, so button 7 has none and reads as released.
    EXPECT_FALSE(Input::GetMouseButton(7));
    Input::ReleaseMouseButton(2);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(2));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TouchGoesThroughItsPhasesWithDeltas) {
    // The list follows the order in which touches began, not the finger numbers: 7 comes before 3.
    Input::BeginTouch(7, {10, 10});
    Input::BeginTouch(3, {500, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);

    Input::MoveTouch(7, {14, 13});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The change since the previous frame: (14, 13) minus (10, 10) is (4, 3).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 3));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Input::EndTouch(7);
    // A lifted and a cancelled finger end in different phases, but both stay listed for one more
    // frame so that a reader can see the end.
    Input::CancelTouch(3);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);  // out of range reads as no touch
}

TEST_F(InputTest, QuickTapBeginsOnOneFrameAndEndsOnTheNext) {
    Input::BeginTouch(1, {5, 5});
    // The move gets no frame of its own: the touch began on this frame, and beginning and ending
    // must each be seen once. The second touch of the same finger waits until the first has ended.
    Input::MoveTouch(1, {6, 5});
    Input::EndTouch(1);
    Input::BeginTouch(1, {90, 90});  // the same finger again
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began};
    for (TouchPhase phase : phases) {
        Frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(90, 90));
}

TEST_F(InputTest, MouseCanActAsOneFinger) {
    // The mouse finger has a reserved number, which lets a reader tell it from real ones.
    Input::SetMouseActsAsTouch(true);
    Input::SetMousePosition({20, 30});
    Input::PressMouseButton(0);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 30));
    Input::SetMousePosition({25, 30});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Moving without the button held starts no touch.
    Input::SetMousePosition({0, 0});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PadButtonsReportDownHeldUpAndHeldDuration) {
    Input::ConnectPad(0, "Pad A");
    Input::SetPadButton(0, 12, true);
    Frame();
    ASSERT_EQ(Input::gamepads().size(), 1u);
    // The reference is kept over several frames, which works here because no pad connects or
    // leaves meanwhile.
    const Gamepad& pad = Input::gamepads()[0];
    EXPECT_TRUE(pad.GetButtonDown(12));
    EXPECT_EQ(pad.GetButtonHeldTime(12), 0);
    Frame();
    Input::SetPadButton(0, 11, true);
    Frame();
    EXPECT_FALSE(pad.GetButtonDown(12));
    // Button 12 went down two frames before this one, so its time is two frame lengths. The frame
    // of the press itself counts as 0, as button 11 shows.
    EXPECT_FLOAT_EQ(pad.GetButtonHeldTime(12), 2 * kFrame);
    EXPECT_FLOAT_EQ(pad.GetButtonHeldTime(11), 0);  // the newer press has the shorter time
    Input::SetPadButton(0, 12, false);
    Frame();
    EXPECT_TRUE(pad.GetButtonUp(12));
    EXPECT_FALSE(pad.GetButton(12));
    EXPECT_TRUE(pad.GetButton(11));

    // Controls the pad lacks read as released.
    EXPECT_FALSE(pad.GetButton(20));
    EXPECT_FALSE(pad.GetButton(-1));
    EXPECT_EQ(pad.GetAxis(6), 0);
}

TEST_F(InputTest, PadAxesAreClampedAndSmallPadsLackControls) {
    // Seven buttons and two axes: the valid numbers are 0 to 6 and 0 to 1. Button 7 and axis 5,
    // set below, are just noise for this pad and must read as released and 0.
    Input::ConnectPad(4, "Small", 7, 2);
    Input::SetPadAxis(4, 0, 1.5f);
    Input::SetPadAxis(4, 1, -0.25f);
    Input::SetPadAxis(4, 5, 1.0f);
    Input::SetPadButton(4, 7, true);
    Frame();
    // Takes the place in the list, not the device number: the pad connected as 4 is at 0.
    const Gamepad& pad = *Input::GetGamepad(0);
    // 1.5 is cut to the end of the range, while -0.25 lies within it and passes unchanged.
    EXPECT_EQ(pad.GetAxis(0), 1.0f);
    EXPECT_EQ(pad.GetAxis(1), -0.25f);
    EXPECT_EQ(pad.GetAxis(5), 0.0f);
    EXPECT_FALSE(pad.GetButtonDown(7));
    EXPECT_EQ(Input::GetGamepad(1), nullptr);
}

TEST_F(InputTest, PadsConnectAndLeaveIndicesCloseUpNameSlotsStay) {
    Input::ConnectPad(10, "First");
    Input::ConnectPad(11, "Second");
    Frame();
    ASSERT_EQ(Input::gamepads().size(), 2u);
    EXPECT_EQ(Input::gamepads()[1].name(), "Second");

    // The list closes the gap, so "Second" moves to index 0. Its name slot does not move, which
    // leaves an empty name in the first slot.
    Input::DisconnectPad(10);
    Frame();
    ASSERT_EQ(Input::gamepads().size(), 1u);
    EXPECT_EQ(Input::gamepads()[0].deviceId(), 11);
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"", "Second"}));

    Input::ConnectPad(12, "Third");
    Frame();
    EXPECT_EQ(Input::gamepads()[1].deviceId(), 12);  // new pads go to the end of the list
    // The new pad takes the lowest free joystick number, 1, although it is last in the list. List
    // index and joystick number are therefore not interchangeable.
    EXPECT_EQ(Input::gamepads()[1].joystickNumber(), 1);
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Third", "Second"}));
}

TEST_F(InputTest, PadButtonsShowAsJoystickKeyCodes) {
    Input::ConnectPad(0, "A");
    Input::ConnectPad(1, "B");
    Input::SetPadButton(1, 0, true);
    Frame();
    // The code without a pad number answers for a button on the second pad too, while the numbered
    // codes count pads from 1, so device 1 is joystick 2 here.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
    EXPECT_TRUE(Input::GetKeyDown(JoystickButtonKey(2, 0)));
    EXPECT_FALSE(Input::GetKey(KeyCode::Joystick1Button0));
    EXPECT_FALSE(Input::anyKey());  // pads are not keyboard keys
    Input::SetPadButton(1, 0, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(JoystickButtonKey(2, 0)));

    Input::PressKey(KeyCode::Joystick1Button0);  // only pads drive these codes
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Joystick1Button0));
}

TEST_F(InputTest, DisplayDensityIsKept) {
    // After a reset the density is 0.
    EXPECT_EQ(Input::dpi(), 0);
    Input::SetDpi(326);
    EXPECT_EQ(Input::dpi(), 326);
}

}  // namespace
}  // namespace engine
