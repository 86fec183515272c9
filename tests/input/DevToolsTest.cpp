// The developer input tools: the typed code, the pad test scene's displays, the snapped-angle
// view and the shortcut into the pad test scene.

#include <gtest/gtest.h>

#include <cmath>

#include "InputFixture.h"
#include "core/Constants.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "input/dev/CheatCodeInput.h"
#include "input/dev/MouseCursors.h"
#include "input/dev/PadTestDisplays.h"
#include "input/dev/PadTestScene.h"

namespace input_testing {
namespace {

using engine::Input;

class DevToolsTest : public InputTest {
protected:
    DevToolsTest() { PadTestScene::Register(); }
    engine::LogCapture log;
};

// Each case gets a fresh CheatCodeInput waiting for "abc" and counts how often its callback runs.
// The right letter moves the match on, a frame without typing leaves it as it is, and anything
// else sets it back to nothing. In a, b, a, b, c the second a is the slip and is used up by it, so
// the b and c after it find no word begun.
TEST_F(DevToolsTest, TheCodeCountsOneTypedLetterAFrameAndAnySlipStartsAgain) {
    const struct {
        const char* name;
        std::vector<std::string> frames;  // what is typed in each frame
        int raised;
    } cases[] = {
        {"the word", {"a", "b", "c"}, 1},
        {"twice", {"a", "b", "c", "a", "b", "c"}, 2},
        {"two letters in one frame", {"ab", "c"}, 0},
        {"a slip in the middle, then the rest", {"a", "x", "b", "c"}, 0},
        {"a slip, then the whole word", {"a", "x", "a", "b", "c"}, 1},
        {"frames without typing do not count", {"a", "", "b", "", "c"}, 1},
        {"the slip is not the start of a new try", {"a", "b", "a", "b", "c"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* code = world.CreateGameObject("code")->AddComponent<CheatCodeInput>();
        code->CheatCode = "abc";
        int raised = 0;
        code->CheatCodeEntered.push_back([&raised] { ++raised; });
        for (const std::string& typed : c.frames) {
            if (!typed.empty()) Input::QueueText(typed);
            Frame();
        }
        EXPECT_EQ(raised, c.raised);
        // The component has to be gone before the next case, or it would go on listening to that
        // case's letters; the extra frame lets the destruction take effect.
        engine::Destroy(code->gameObject());
        Frame();
    }
}

TEST_F(DevToolsTest, TheDefaultCodeIsElevenLowercaseLetters) {
    // Built without a game object, since only the default value of the member is read.
    const std::string word = CheatCodeInput().CheatCode;
    EXPECT_EQ(word.size(), 11u);
    for (char c : word) EXPECT_TRUE(c >= 'a' && c <= 'z');
}

TEST_F(DevToolsTest, ThePadSceneShowsOneDisplayPerNamedJoystickReadingItsOwnStick) {
    Input::ConnectPad(10, "Gone");
    Input::ConnectPad(11, "Left over");
    Frame();
    Input::DisconnectPad(10);  // joystick slot 1 keeps an empty name
    Input::SetPadAxis(11, 0, 1.0f);
    Input::SetPadAxis(11, 1, -0.5f);
    Frame();
    auto* scene = world.CreateGameObject("scene")->AddComponent<TestGamePadsSceneMan>();
    scene->AxesPrefab = PadTestScene::AxesDisplay;
    scene->FirstAxis = world.CreateGameObject("first");
    scene->SecondAxis = world.CreateGameObject("second");
    scene->SecondAxis->transform().SetPosition({0, -3, 0});
    Frame();
    ASSERT_EQ(scene->SpawnedAxes.size(), 1u);
    auto* display = scene->SpawnedAxes[0]->GetComponent<TestGamepadAxes>();
    // The label counts joystick slots from 0 and MyJoyStickNum counts from 1, so the second slot
    // is labelled 1 and read as joystick 2. The slot with the empty name still takes up a number,
    // though it gets no display.
    EXPECT_EQ(display->Name->text, "1 | Left over\n");
    EXPECT_EQ(display->MyJoyStickNum, 2);
    EXPECT_TRUE(display->enabled());
    Frame();
    const engine::Vector3 dot = display->Dot->transform().position() - display->transform().position();
    // The dot's offset is the axis value times distance: 1.0 and -0.5 put it the full distance to
    // the right and half of it down.
    EXPECT_NEAR(dot.x, display->distance, 1e-4f);
    EXPECT_NEAR(dot.y, -0.5f * display->distance, 1e-4f);
    // The list is made again every few seconds: still one display.
    for (int i = 0; i < 60 * 5; ++i) Frame();
    // The 300 frames are five seconds on the 1/60 s clock; a list that was added to instead of
    // made again would have grown by now.
    EXPECT_EQ(scene->SpawnedAxes.size(), 1u);
}

TEST_F(DevToolsTest, TheSnapViewShowsTheNearestOfEightDirections) {
    Input::ConnectPad(0, "pad");
    auto* view = world.CreateGameObject("snap")->AddComponent<SnapAngleTest>();
    view->Rawinput = world.CreateGameObject("raw");
    view->Processed = world.CreateGameObject("processed");
    const struct {
        // Directions are 45 degrees apart, so the choice changes at 22.5: 22 / 45 = 0.49 rounds to
        // 0 and 23 / 45 = 0.51 to one step, 45. -100 / 45 = -2.2 rounds to -2 steps, which is -90.
        float degrees, snapped;
    } cases[] = {{22, 0}, {23, 45}, {-100, -90}, {179, 180}};
    for (const auto& c : cases) {
        const float r = c.degrees * engine::Mathf::Deg2Rad;
        // The stick is pushed only 0.8 of the way, yet the point shown must lie at distance 1, as
        // only the direction counts.
        Input::SetPadAxis(0, 0, std::cos(r) * 0.8f);
        Input::SetPadAxis(0, 1, std::sin(r) * 0.8f);
        Frame();
        const engine::Vector3 shown = view->Processed->transform().position();
        EXPECT_NEAR(shown.x, std::cos(c.snapped * engine::Mathf::Deg2Rad), 1e-4f) << c.degrees;
        EXPECT_NEAR(shown.y, std::sin(c.snapped * engine::Mathf::Deg2Rad), 1e-4f) << c.degrees;
    }
}

TEST_F(DevToolsTest, LeftShiftAndCOpenThePadTestScene) {
    world.CreateGameObject("shortcut")->AddComponent<EnterAssignControllers>();
    Input::PressKey(engine::KeyCode::C);
    Frame();
    Frame();
    EXPECT_TRUE(engine::FindObjectsOfType<TestGamePadsSceneMan>().empty());  // C alone does nothing
    Input::ReleaseKey(engine::KeyCode::C);
    // C was let go first because holding it on would give no new press. Shift has then been down
    // for a frame when C goes down again.
    Input::PressKey(engine::KeyCode::LeftShift);
    Frame();
    Input::PressKey(engine::KeyCode::C);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(engine::FindObjectsOfType<TestGamePadsSceneMan>().empty());
}

TEST_F(DevToolsTest, ThePadSceneHidesTheCursorUntilItIsLeft) {
    // An empty scene under the main menu's name gives Escape somewhere to go.
    engine::SceneManager::Register(Constants::SceneName_MainMenu, [] {});
    engine::SceneManager::LoadScene(PadTestScene::Name);
    Frame();
    Frame();
    ASSERT_FALSE(engine::FindObjectsOfType<TestGamePadsSceneMan>().empty());
    EXPECT_FALSE(Input::cursorVisible());
    Input::PressKey(engine::KeyCode::Escape);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(engine::FindObjectsOfType<TestGamePadsSceneMan>().empty());
    EXPECT_TRUE(Input::cursorVisible());
}

TEST_F(DevToolsTest, TheMousePointerStartsHiddenAndOnceShownFollowsTheMouse) {
    engine::GameObject* pointer = world.CreateGameObject("pointer");
    pointer->transform().SetPosition({0, 0, 5});
    pointer->AddComponent<MousePointer>();
    Input::SetMousePosition({120, 80});
    Frame();
    EXPECT_FALSE(pointer->activeSelf());
    // The mouse was moved to 120, 80 while the pointer was hiding, and the pointer must not have
    // followed it.
    EXPECT_EQ(pointer->transform().position().x, 0);
    pointer->SetActive(true);
    Frame();
    Input::SetMousePosition({300, 40});
    Frame();
    const engine::Vector3 at = pointer->transform().position();
    EXPECT_EQ(at.x, 300);
    EXPECT_EQ(at.y, 40);
    EXPECT_EQ(at.z, 5);  // keeps its depth
}

}  // namespace
}  // namespace input_testing
