// Keyboard inputs feeding a scheme: action and hold keys, the direction priority rule and the
// turning keys, through the input manager's menu mode.

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/Time.h"
#include "input/KeyboardControls.h"

namespace input_testing {
namespace {

using engine::Input;
using engine::KeyCode;

// Checks how the keys held on a keyboard input become one direction, and which scheme calls the
// keys cause. The first test calls the rule directly: the last press if still held, then the
// facing if held, then Up, Down, Right, Left. The others run the input manager in menu mode with a
// recording scheme in the menu slot, change a key, run a frame and read the calls. A held
// direction is reported again on every frame, so keys left down show up in later results.
TEST(DirectionRuleTest, LastPressThenFacingThenFixedOrder) {
    // Slots in the order Up, Down, Right, Left.
    struct Case {
        const char* name;
        std::array<bool, 4> held;
        Direction last, facing;
        std::optional<Direction> expected;
    };
    // In the second case Down and Left are held. The last press, Right, is not, so the facing,
    // Left, wins although Down comes earlier in the fixed order. In the third, neither the last
    // press nor the facing is held, and Down is the first held key in order.
    const Case cases[] = {
        {"last press held wins",
         {true, false, true, false},
         Direction::Right,
         Direction::Up,
         Direction::Right},
        {"then the facing", {false, true, false, true}, Direction::Right, Direction::Left, Direction::Left},
        {"then Up Down Right Left", {false, true, true, true}, Direction::Up, Direction::Up, Direction::Down},
        {"right before left", {false, false, true, true}, Direction::Up, Direction::Down, Direction::Right},
        {"nothing held", {false, false, false, false}, Direction::Up, Direction::Up, std::nullopt},
    };
    for (const Case& c : cases) {
        DirectionKeyState keys;
        keys.held = c.held;
        EXPECT_EQ(KeyboardControls::ChooseDirection(keys, c.last, c.facing), c.expected) << c.name;
    }
    // FirstPressed looks at the keys that went down this frame, not at the held ones, and uses the
    // same fixed order: Right before Left.
    DirectionKeyState both;
    both.pressed = {false, false, true, true};
    EXPECT_EQ(KeyboardControls::FirstPressed(both), Direction::Right);
    EXPECT_EQ(KeyboardControls::FirstPressed({}), std::nullopt);
}

class KeyboardControlsTest : public InputTest {
protected:
    KeyboardControlsTest() {
        world.CreateGameObject("input")->AddComponent<InputManager>();
        InputServices::MenuControlScheme = menu;
        Frame();
    }
    // Adds the key to those already down and returns the calls of that one frame. Keys that must
    // go down in the same frame are pressed directly on Input instead.
    Journal Press(KeyCode key) {
        Input::PressKey(key);
        Frame();
        return Take();
    }
    Journal Release(KeyCode key) {
        Input::ReleaseKey(key);
        Frame();
        return Take();
    }
    // Members are initialised before the constructor body runs, so the scheme already exists when
    // it is put in the menu slot. It writes into the fixture's journal, which Take() reads.
    std::shared_ptr<RecordingScheme> menu = std::make_shared<RecordingScheme>(journal);
};

// D is pressed first, but within one frame that order is lost and the fixed order picks Up. The
// scheme also notes the direction and the unscaled time of the press.
TEST_F(KeyboardControlsTest, KeysPressedTogetherTakeUpFirst) {
    Input::PressKey(KeyCode::D);
    Input::PressKey(KeyCode::W);
    Frame();
    EXPECT_EQ(Take(), Journal{"AxisOne Up"});
    EXPECT_EQ(menu->LastDirPressed, Direction::Up);
    EXPECT_EQ(menu->PressedDownTime, engine::Time::unscaledTime());
}

TEST_F(KeyboardControlsTest, TheNewestPressWinsAndThePreviousOneTakesOver) {
    EXPECT_EQ(Press(KeyCode::D), Journal{"AxisOne Right"});
    EXPECT_EQ(Press(KeyCode::W), Journal{"AxisOne Up"});
    // Up released: the menu's facing is its last press (Up), so the fixed order finds Right.
    EXPECT_EQ(Release(KeyCode::W), Journal{"AxisOne Right"});
    EXPECT_EQ(Release(KeyCode::D), Journal{});
}

// Each input reports on its own. The left arrow is still held when A goes down, so the menu gets
// Left twice in one frame.
TEST_F(KeyboardControlsTest, BothInputsReachTheMenu) {
    EXPECT_EQ(Press(KeyCode::LeftArrow), Journal{"AxisOne Left"});
    EXPECT_EQ(Press(KeyCode::A), (Journal{"AxisOne Left", "AxisOne Left"}));
}

// B goes down together with Space and its HoldPressed is dropped, not sent a frame later. Its
// release is still reported, so a scheme can get HoldReleased without a HoldPressed before it.
TEST_F(KeyboardControlsTest, ActionComesBeforeHoldAndOneOfThemPerFrame) {
    Input::PressKey(KeyCode::Space);
    Input::PressKey(KeyCode::B);
    Frame();
    EXPECT_EQ(Take(), Journal{"ActionPressed"});
    Input::ReleaseKey(KeyCode::Space);
    Frame();
    EXPECT_EQ(Take(), Journal{"ActionReleased"});
    EXPECT_EQ(Release(KeyCode::B), Journal{"HoldReleased"});
    EXPECT_EQ(Press(KeyCode::RightShift), Journal{"HoldPressed"});
}

TEST_F(KeyboardControlsTest, TurningKeysCountOnlyForNineAndEightButton) {
    Constants::LocalControlScheme = ControlSchemes::Classic5Button;
    EXPECT_EQ(Press(KeyCode::J), Journal{});
    Release(KeyCode::J);
    for (ControlSchemes setting : {ControlSchemes::NineButton, ControlSchemes::EightButton}) {
        Constants::LocalControlScheme = setting;
        EXPECT_EQ(Press(KeyCode::Keypad6), Journal{"AxisTwo Right"});
        Frame();
        EXPECT_EQ(Take(), Journal{});  // only on the frame the key goes down
        // Without the release the key would still be down in the next round, and Keypad6 would not
        // count as a new press.
        Release(KeyCode::Keypad6);
    }
}

// Return was input 2's action key and does nothing once E has taken its place. The change works
// without making the manager again.
TEST_F(KeyboardControlsTest, ReboundKeysDriveTheInput) {
    KeyBindTables::KeyBinds()[2].MyMapping[BoundControls::Action] = KeyCode::E;
    EXPECT_EQ(Press(KeyCode::Return), Journal{});
    EXPECT_EQ(Press(KeyCode::E), Journal{"ActionPressed"});
}

}  // namespace
}  // namespace input_testing
