// The input manager's frame: pads handed to the registered players, then character, menu or no
// input.

#include <gtest/gtest.h>

#include <map>

#include "InputFixture.h"
#include "core/References.h"
#include "engine/Log.h"
#include "input/ControlSchemeFactory.h"
#include "input/InputManagerService.h"

namespace input_testing {
namespace {

using engine::Input;
using engine::KeyCode;
namespace L = PadLayout;

// Runs whole frames of the input manager and checks who receives the input: a registered player,
// the menu scheme or nobody. A test sets keys and pads, calls Frame() and then reads what the
// schemes wrote. Players made by AddPlayer journal into perPlayer under their own number, while
// the shared-keyboard test swaps in real schemes and reads the fake players' calls from the
// fixture's journal. Keys and pad buttons stay down until a test lets them go, so later frames of
// a test still see them.
class InputManagerTest : public InputTest {
protected:
    // The scheme setting is static and some tests change it, so every test starts again from
    // Classic5Button. The closing frame runs before any key goes down.
    InputManagerTest() {
        Constants::LocalControlScheme = ControlSchemes::Classic5Button;
        manager = world.CreateGameObject("input")->AddComponent<InputManager>();
        world.CreateGameObject("registry")->AddComponent<References>();
        Frame();
    }
    // A local player whose scheme writes "<name>: <call>" into the journal.
    FakePlayer* AddPlayer(int playernum) {
        FakePlayer* player = MakePlayer("player" + std::to_string(playernum));
        // The scheme goes on writing into this journal after the call. A std::map keeps its
        // elements in place when more players are added, which a growing vector would not.
        player->scheme = std::make_unique<RecordingScheme>(perPlayer[playernum]);
        // The manager is given only a number, so the player has to stand in the registry slot of
        // that same number to be found.
        Refs::Ref->Players[playernum] = player;
        manager->AddLocalPlayer(playernum);
        return player;
    }
    // Reading empties the journal, so each expectation covers only the calls since the previous
    // read.
    Journal Calls(int playernum) { return std::exchange(perPlayer[playernum], {}); }
    void Tap(KeyCode key) {
        Input::PressKey(key);
        Frame();
        Input::ReleaseKey(key);
    }

    engine::LogCapture log;  // the registry warns that it has no templates
    InputManager* manager = nullptr;
    std::map<int, Journal> perPlayer;
};

// Each registration takes the next input number, starting at 1: players 7, 3 and 7 again get 1, 2
// and 3. A repeated player is not merged with its first entry, and currentinputnum holds the
// number the next one would get, here 4.
TEST_F(InputManagerTest, RegistrationsTakeInputNumbersInOrder) {
    AddPlayer(7);
    AddPlayer(3);
    manager->AddLocalPlayer(7);
    ASSERT_EQ(manager->PlayernumToInputNum.size(), 3u);
    EXPECT_EQ(manager->PlayernumToInputNum[0].ControlNum, 1);
    EXPECT_EQ(manager->PlayernumToInputNum[1].PlayerNum, 3);
    EXPECT_EQ(manager->PlayernumToInputNum[2].ControlNum, 3);
    EXPECT_EQ(manager->currentinputnum, 4);
}

// D belongs to input 1 and the up arrow to input 2. Both arrive as AxisOneStick because the keys
// act as pads here. There are two such pads, so the third registration ends up with an empty
// GamePadNum.
TEST_F(InputManagerTest, WithoutGamepadsTheTwoKeyboardInputsDriveTheFirstTwoPlayers) {
    InputManager::SetControllingWhat(ControllingWhat::Character);
    AddPlayer(1);
    AddPlayer(2);
    AddPlayer(3);
    Input::PressKey(KeyCode::D);
    Input::PressKey(KeyCode::UpArrow);
    Frame();
    EXPECT_EQ(Calls(1), Journal{"AxisOneStick Right"});
    EXPECT_EQ(Calls(2), Journal{"AxisOneStick Up"});
    EXPECT_EQ(Calls(3), Journal{});
    EXPECT_FALSE(manager->PlayernumToInputNum[2].GamePadNum.has_value());
}

// GamePadNum is a position in the list of pads, not the device id: pad 10 is number 0. With it
// plugged in, player 1 has the real pad and player 2 moves to input 1's keys. Once it is gone,
// player 1 is back on input 1's keys and player 2 on input 2's, which is why Return now reaches
// player 2.
TEST_F(InputManagerTest, RealPadsComeFirstAndPluggingOneInMovesThePlayers) {
    InputManager::SetControllingWhat(ControllingWhat::Character);
    AddPlayer(1);
    AddPlayer(2);
    Input::ConnectPad(10, "pad");
    Input::SetPadButton(10, 0, true);
    Input::PressKey(KeyCode::Space);
    Frame();
    EXPECT_EQ(manager->PlayernumToInputNum[0].GamePadNum, 0);
    EXPECT_EQ(manager->PlayernumToInputNum[1].GamePadNum, 1);
    EXPECT_EQ(Calls(1), Journal{"ActionPressed"});  // the pad
    EXPECT_EQ(Calls(2), Journal{"ActionPressed"});  // input 1's keys
    Input::DisconnectPad(10);
    Input::PressKey(KeyCode::Return);
    Frame();
    EXPECT_EQ(Calls(1), Journal{});  // Space still held: no new press
    EXPECT_EQ(Calls(2), Journal{"ActionPressed"});
}

// With the keyboard pads off, the list holds the real pad alone. Player 1 takes it, and the held
// keys of both inputs reach nobody, so player 2 records nothing.
TEST_F(InputManagerTest, WithoutKeyboardPadsASecondPlayerWithoutAPadGetsNothing) {
    InputManager::VirtualPadsFromKeys = false;
    InputManager::SetControllingWhat(ControllingWhat::Character);
    AddPlayer(1);
    AddPlayer(2);
    Input::ConnectPad(0, "pad");
    Input::SetPadAxis(0, L::LeftStickX, -1);
    Input::PressKey(KeyCode::UpArrow);
    Input::PressKey(KeyCode::W);
    Frame();
    EXPECT_EQ(Calls(1), Journal{"AxisOneStick Left"});
    EXPECT_EQ(Calls(2), Journal{});
}

TEST_F(InputManagerTest, WithoutAPadInputOneGetsTouchInputOnlyUnderTouchSchemes) {
    InputManager::VirtualPadsFromKeys = false;
    InputManager::SetControllingWhat(ControllingWhat::Character);
    FakePlayer* me = AddPlayer(1);
    Input::PressKey(KeyCode::D);
    Frame();
    EXPECT_EQ(Calls(1), Journal{});  // Classic5Button has no touch input
    // D is still held when W goes down, and the newest press wins, hence Up. The call is AxisOne
    // and not AxisOneStick, which shows that the keys did not come in through a pad.
    Constants::LocalControlScheme = ControlSchemes::Pokemon;
    Input::PressKey(KeyCode::W);
    Frame();
    EXPECT_EQ(Calls(1), Journal{"AxisOne Up"});
    // Up let go: the facing (Up after the step) is not held either, so Right is found in order.
    me->facing = Direction::Up;
    Input::ReleaseKey(KeyCode::W);
    Frame();
    EXPECT_EQ(Calls(1), Journal{"AxisOne Right"});
}

// Three entries without a usable player: one dead, one whose object is destroyed while its
// registry slot remains, and number 9, which was never put in the registry. Space and Return are
// the action keys of inputs 1 and 2, so a living player on either would have recorded
// ActionPressed.
TEST_F(InputManagerTest, DeadGoneAndUnknownPlayersAreSkipped) {
    InputManager::SetControllingWhat(ControllingWhat::Character);
    AddPlayer(1)->dead = true;
    FakePlayer* gone = AddPlayer(2);
    manager->AddLocalPlayer(9);
    world.Destroy(gone->gameObject());
    // The destroyed player gets a frame of its own before the keys go down, so the manager already
    // meets a slot whose player is gone.
    Frame();
    Input::PressKey(KeyCode::Space);
    Input::PressKey(KeyCode::Return);
    Frame();
    EXPECT_EQ(Calls(1), Journal{});
    EXPECT_EQ(Calls(2), Journal{});
}

TEST_F(InputManagerTest, TwoPeopleShareTheKeyboardThroughTheirOwnSchemes) {
    InputManager::SetControllingWhat(ControllingWhat::Character);
    FakePlayer* one = AddPlayer(1);
    FakePlayer* two = AddPlayer(2);
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    // From here the real schemes call the fake players, whose calls land in the fixture's journal.
    // That is why the checks use Take() and not Calls().
    one->scheme = ControlSchemeFactory::GetScheme(*one);
    two->scheme = ControlSchemeFactory::GetScheme(*two);
    Input::PressKey(KeyCode::W);
    Input::PressKey(KeyCode::D);
    Input::PressKey(KeyCode::Return);
    Frame();
    // Player 1 is served first with its diagonal, then player 2 with Action and a stick at rest. W
    // and D together give (1, 1), scaled to length 1, so each part is 1/√2 = 0.7071.
    EXPECT_EQ(Take(), (Journal{"MoveFree", "Action", "MoveFree"}));  // buttons before the stick
    EXPECT_NEAR(one->lastFree.stick.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(one->lastFree.stick.y, 0.70710677f, 1e-6f);
    EXPECT_NEAR(one->lastFree.magnitude, 1.0f, 1e-6f);
    EXPECT_EQ(two->lastFree.magnitude, 0.0f);  // at rest every frame

    // A scheme is chosen when it is made, so changing the setting alone would leave both players
    // on FreeMove. D is still held and now turns player 1 to the right, while player 2 steps up.
    // Return is still down too, but gives no second Action.
    Constants::LocalControlScheme = ControlSchemes::Classic5Button;
    one->scheme = ControlSchemeFactory::GetScheme(*one);
    two->scheme = ControlSchemeFactory::GetScheme(*two);
    Input::ReleaseKey(KeyCode::W);
    Input::PressKey(KeyCode::UpArrow);
    Frame();
    EXPECT_EQ(Take(), (Journal{"LocalTurn Right", "LocalMove Up"}));
}

// The manager is in menu mode without being told. W arrives once, as AxisOne from the keyboard,
// and is not repeated as AxisOneStick from its keyboard pad. The registered player gets nothing.
TEST_F(InputManagerTest, MenuModeFeedsTheMenuSchemeFromBothKeyboardsAndRealPadsOnly) {
    AddPlayer(1);
    Journal menu;
    InputServices::MenuControlScheme = std::make_shared<RecordingScheme>(menu);
    Input::ConnectPad(0, "pad");
    Input::SetPadButton(0, L::DpadLeft, true);
    Input::PressKey(KeyCode::W);
    Frame();
    EXPECT_EQ(menu, (Journal{"AxisOne Up", "AxisOneStick Left"}));
    EXPECT_EQ(Calls(1), Journal{});
}

TEST_F(InputManagerTest, MenuPadsFollowTheSetting) {
    Journal menu;
    InputServices::MenuControlScheme = std::make_shared<RecordingScheme>(menu);
    Input::ConnectPad(0, "pad");
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    Input::SetPadAxis(0, L::RightStickX, 1);
    Frame();
    EXPECT_EQ(std::exchange(menu, {}), Journal{"AxisTwo Right"});
    // The right stick is still pushed, yet under FreeMove the pad gives a single FreeAxis call and
    // no AxisTwo.
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    Input::SetPadButton(0, L::DpadUp, true);
    Frame();
    EXPECT_EQ(std::exchange(menu, {}), Journal{"FreeAxis"});
    // D-pad up is still held from the step before and gives AxisOneStick Up. The bottom face
    // button counts twice, as the action and as AxisThree Down, and the right stick no longer
    // gives AxisTwo.
    Constants::LocalControlScheme = ControlSchemes::EightButton;
    Input::SetPadButton(0, L::BottomFace, true);
    Frame();
    EXPECT_EQ(menu, (Journal{"ActionPressed", "AxisOneStick Up", "AxisThree Down"}));
}

// An empty menu slot has to get through a frame with a key down. In Nothing mode even a filled
// slot and a registered player stay without calls.
TEST_F(InputManagerTest, NothingModeAndAnEmptyMenuSlotFeedNobody) {
    AddPlayer(1);
    Input::PressKey(KeyCode::Space);
    Frame();  // menu mode, no menu scheme
    Journal menu;
    InputServices::MenuControlScheme = std::make_shared<RecordingScheme>(menu);
    InputManager::SetControllingWhat(ControllingWhat::Nothing);
    Input::PressKey(KeyCode::W);
    Frame();
    EXPECT_TRUE(menu.empty());
    EXPECT_EQ(Calls(1), Journal{});
}

TEST_F(InputManagerTest, TheServiceReachesTheScenesManagerAndMakesOneWhenThereIsNone) {
    InputManagerService service;
    service.SetControllingWhat(ControllingWhat::Nothing);
    service.AddLocalPlayer(5);
    EXPECT_EQ(manager->WhatAmIControlling, ControllingWhat::Nothing);
    ASSERT_EQ(manager->PlayernumToInputNum.size(), 1u);
    EXPECT_EQ(manager->PlayernumToInputNum[0].PlayerNum, 5);

    // After this frame the manager pointer must not be used again, so the rest of the test goes
    // through InputManager::Instance.
    world.Destroy(manager->gameObject());
    Frame();
    service.SetControllingWhat(ControllingWhat::Character);
    service.AddLocalPlayer(6);
    InputManager* fresh = InputManager::Instance.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->WhatAmIControlling, ControllingWhat::Character);
    ASSERT_EQ(fresh->PlayernumToInputNum.size(), 1u);
    EXPECT_EQ(fresh->PlayernumToInputNum[0].ControlNum, 1);
    // Two service calls were made without a manager in the scene. One object shows that the second
    // call found the manager the first had made, and its input numbers start again at 1.
    EXPECT_EQ(engine::FindObjectsOfType<InputManager>().size(), 1u);
}

}  // namespace
}  // namespace input_testing
