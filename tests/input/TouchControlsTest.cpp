// The touch controls: the halves of the screen, the on-screen d-pad, the invisible stick in step
// and free mode, the screen-size ratio and the d-pad's visibility, driven by scripted fingers
// through the input manager as a person's touches would reach it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "InputFixture.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "input/touch/AndroidDPad.h"
#include "input/touch/AndroidInvisibleInput.h"
#include "input/touch/DPIManager.h"
#include "input/touch/OnscreenControls.h"
#include "input/touch/TapFeedBackCanvas.h"
#include "input/touch/TouchJoyVisuals.h"
#include "input/touch/TouchRig.h"
#include "input/touch/TouchTools.h"
#include "input/touch/UICamera.h"

namespace input_testing {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// The interface camera sees 10 units over the 720 pixels of the screen.
constexpr float PixelsPerUnit = 72;
// Where the steering finger lands: the left half, in the middle of the screen.
const Vector2 Home{300, 360};

Vector2 Offset(Vector2 units) { return Home + units * PixelsPerUnit; }

class TouchControlsTest : public InputTest {
protected:
    TouchControlsTest() {
        engine::Screen::SetSize(1280, 720);
        TouchRig::Register();
        // A device with a touch screen: the keys make no pads, so input 1 is the screen.
        InputManager::VirtualPadsFromKeys = false;
        Constants::LocalControlScheme = ControlSchemes::Analog;
        manager = world.CreateGameObject("input")->AddComponent<InputManager>();
        world.CreateGameObject("registry")->AddComponent<References>();
        TouchRig::Build();
        Frame();
        InputManager::SetControllingWhat(ControllingWhat::Character);
        player = MakePlayer();
        player->scheme = std::make_unique<RecordingScheme>(calls);
        Refs::Ref->Players[1] = player;
        manager->AddLocalPlayer(1);
    }
    ~TouchControlsTest() override { DPIManager::TouchDistanceRatio = 1; }

    Journal Calls() { return std::exchange(calls, {}); }
    AndroidInvisibleInput& Stick() { return *AndroidInvisibleInput::Instance; }
    int StickCount() { return static_cast<int>(engine::FindObjectsOfType<TouchJoyVisuals>().size()); }
    RecordingScheme& Scheme() { return static_cast<RecordingScheme&>(*player->scheme); }

    engine::LogCapture log;  // the registry warns that it has no templates
    InputManager* manager = nullptr;
    FakePlayer* player = nullptr;
    Journal calls;
};

TEST_F(TouchControlsTest, TheRightHalfStartsPastHalfTheWidthInWholePixels) {
    EXPECT_EQ(TouchTools::isThisOnLeftOrRight({640, 10}), LeftRight::Left);
    EXPECT_EQ(TouchTools::isThisOnLeftOrRight({640.5f, 10}), LeftRight::Right);
    engine::Screen::SetSize(1281, 720);  // half is 640, the remainder dropped
    EXPECT_EQ(TouchTools::isThisOnLeftOrRight({640.5f, 10}), LeftRight::Right);
}

struct StepCase {
    const char* gesture;
    Vector2 finger;  // world units from where the finger landed
    Journal calls;
};

TEST_F(TouchControlsTest, StepModeStepsOrTurnsByTheFingersOffset) {
    const StepCase cases[] = {
        {"resting", {0, 0}, {}},
        {"a nudge below the turn threshold", {0.05f, 0}, {}},
        {"a slight push turns", {0.5f, 0}, {"SmallAxis Right"}},
        {"past the move threshold steps", {0.8f, 0}, {"AxisOneStick Right"}},
        {"up and a little right", {0.7f, 0.9f}, {"AxisOneStick Up"}},
        {"down and a little left", {-0.2f, -0.9f}, {"AxisOneStick Down"}},
        {"left, turn only", {-0.3f, 0.1f}, {"SmallAxis Left"}},
    };
    int finger = 1;
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.gesture);
        Input::BeginTouch(finger, Home);
        Frame();
        EXPECT_EQ(Calls(), Journal{});  // the landing frame is the origin
        Input::MoveTouch(finger, Offset(c.finger));
        Frame();
        EXPECT_EQ(Calls(), c.calls);
        Input::EndTouch(finger);
        Frame();
        ++finger;
        Calls();
    }
}

TEST_F(TouchControlsTest, AFingerPastTheMoveThresholdDragsTheOriginBehindIt) {
    Input::BeginTouch(1, Home);
    Frame();
    Input::MoveTouch(1, Offset({0.8f, 0}));
    Frame();
    // 1.05 times the threshold of 0.7 behind the finger.
    const Vector3 finger = *UICamera::ScreenToWorld(Offset({0.8f, 0}));
    EXPECT_NEAR(Stick().moveTouchStart.x, finger.x - 0.735f, 1e-3f);
    EXPECT_NEAR(Stick().moveTouchStart.y, finger.y, 1e-3f);
    ASSERT_TRUE(Stick().Visuals);
    EXPECT_NEAR(Stick().Visuals->Origin().x, finger.x - 0.735f, 1e-3f);
    EXPECT_NEAR(Stick().Visuals->Finger().x, finger.x, 1e-3f);
    // The finger now rests 0.735 from the origin: still a step.
    Calls();
    Frame();
    EXPECT_EQ(Calls(), Journal{"AxisOneStick Right"});
}

TEST_F(TouchControlsTest, TheOriginFollowsAtTheDragSpeed) {
    const struct {
        float speed;
        float moved;  // world units the origin moves in one frame of 1/60 s
    } cases[] = {{0, 0}, {5, 5.0f / 60}, {10, 2.0f - 0.735f}};
    int finger = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        Constants::SetControlFloat(ControlPrefs::InvisibleOriginDragSpeed, c.speed);
        Input::BeginTouch(finger, Home);
        Frame();
        const float start = Stick().moveTouchStart.x;
        Input::MoveTouch(finger, Offset({2.0f, 0}));
        Frame();
        EXPECT_NEAR(Stick().moveTouchStart.x - start, c.moved, 1e-3f);
        Input::EndTouch(finger++);
        Frame();
    }
}

TEST_F(TouchControlsTest, OnlyTheFirstNewLeftTouchSteersAndItsStickLivesAsLongAsTheFinger) {
    Input::BeginTouch(4, {1000, 300});  // the right half: an action, not a stick
    Input::BeginTouch(1, Home);
    Input::BeginTouch(2, {200, 200});
    Frame();
    EXPECT_EQ(Calls(), Journal{"ActionPressed"});
    EXPECT_EQ(Stick().activeMoveTouch, 1);
    EXPECT_EQ(StickCount(), 1);
    // The steering finger may cross to the right half and still steers.
    Input::MoveTouch(1, {900, 360});
    Frame();
    EXPECT_EQ(Calls(), Journal{"AxisOneStick Right"});
    EXPECT_EQ(Stick().activeMoveTouch, 1);
    Input::EndTouch(1);
    Frame();
    EXPECT_FALSE(Stick().activeMoveTouch.has_value());
    Frame();
    EXPECT_EQ(StickCount(), 0);
    // Finger 2 began earlier: it never becomes the stick.
    Input::MoveTouch(2, {100, 200});
    Frame();
    EXPECT_FALSE(Stick().activeMoveTouch.has_value());
    EXPECT_EQ(Calls(), Journal{});
}

TEST_F(TouchControlsTest, ACancelledTouchEndsTheStick) {
    Input::BeginTouch(1, Home);
    Frame();
    Input::CancelTouch(1);
    Frame();
    EXPECT_FALSE(Stick().activeMoveTouch.has_value());
}

TEST_F(TouchControlsTest, ANewLeftTouchListedBeforeARightTapTakesTheFramesTap) {
    Input::BeginTouch(1, Home);
    Input::BeginTouch(2, {1000, 300});
    Frame();
    EXPECT_EQ(Calls(), Journal{});
    // A later tap on its own frame acts.
    Input::BeginTouch(3, {1100, 300});
    Frame();
    EXPECT_EQ(Calls(), Journal{"ActionPressed"});
}

TEST_F(TouchControlsTest, FreeModeHandsTheScaledOffsetToFreeMovementEveryFrame) {
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    DPIManager::TouchDistanceRatio = 0.5f;
    Frame();
    EXPECT_EQ(Calls(), Journal{"FreeAxis"});  // no finger: zero length, every frame
    EXPECT_EQ(Scheme().lastFree.magnitude, 0);
    Input::BeginTouch(1, Home);
    Frame();
    Input::MoveTouch(1, Offset({0, -0.5f}));
    Frame();
    Calls();
    const FakePlayer::FreeCall free = Scheme().lastFree;
    EXPECT_NEAR(free.magnitude, 0.5f, 1e-3f);
    EXPECT_NEAR(free.stick.y, -1, 1e-4f);
    EXPECT_NEAR(free.turnthresh, Constants::GetControlFloat(ControlPrefs::FreeTurnThreshTouch) * 0.5f, 1e-5f);
    EXPECT_NEAR(free.movemin, Constants::GetControlFloat(ControlPrefs::FreeMinMoveTouch) * 0.5f, 1e-5f);
    EXPECT_NEAR(free.movemax, Constants::GetControlFloat(ControlPrefs::FreeMaxMoveTouch) * 0.5f, 1e-5f);
}

TEST_F(TouchControlsTest, FreeModeDragsTheOriginOnlyFromTheUnscaledMaximum) {
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    DPIManager::TouchDistanceRatio = 0.5f;  // takes no part in the drag
    Input::BeginTouch(1, Home);
    Frame();
    const float start = Stick().moveTouchStart.x;
    Input::MoveTouch(1, Offset({0.85f, 0}));
    Frame();
    EXPECT_NEAR(Stick().moveTouchStart.x, start, 1e-4f);
    Input::MoveTouch(1, Offset({1.0f, 0}));
    Frame();
    EXPECT_NEAR(Scheme().lastFree.magnitude, 1.0f, 1e-3f);  // measured before the drag
    EXPECT_NEAR(Stick().moveTouchStart.x, start + 1.0f - 0.93975f, 1e-3f);
}

TEST_F(TouchControlsTest, TheDpadReadsEveryLeftTouchAsADirectionFromItsCentre) {
    Constants::LocalControlScheme = ControlSchemes::Pokemon;
    ShowOrHideMobileOnscreenControls::SchemeChanged();
    const Vector2 centre{TouchRig::DpadX, TouchRig::DpadY};
    // A touch only pressed on its first frame: the character steps once it rests or moves.
    Input::BeginTouch(1, centre + Vector2{0, -40});
    Frame();
    EXPECT_EQ(Calls(), Journal{});
    EXPECT_EQ(Scheme().LastDirPressed, Direction::Down);
    Frame();
    EXPECT_EQ(Calls(), Journal{"AxisOne Down"});
    // Far from the drawn pad, and equal components count as horizontal.
    Input::MoveTouch(1, centre + Vector2{300, 300});
    Frame();
    EXPECT_EQ(Calls(), Journal{"AxisOne Right"});
    Input::BeginTouch(2, {1200, 600});
    Frame();
    EXPECT_EQ(Calls(), (Journal{"ActionPressed", "AxisOne Right"}));
}

TEST_F(TouchControlsTest, TheDpadAnswersNothingWhileItsComponentIsOff) {
    AndroidDPad::Instance->SetEnabled(false);
    Input::BeginTouch(1, {1000, 300});
    Frame();
    EXPECT_FALSE(AndroidDPad::UpdateTouchStatic(Scheme()).has_value());
}

TEST_F(TouchControlsTest, TheDpadShowsOnlyUnderThePokemonScheme) {
    engine::GameObject* dpad = AndroidDPad::Instance->gameObject();
    EXPECT_FALSE(dpad->activeSelf());
    Constants::LocalControlScheme = ControlSchemes::Pokemon;
    ShowOrHideMobileOnscreenControls::SchemeChanged();
    EXPECT_TRUE(dpad->activeSelf());
    Constants::LocalControlScheme = ControlSchemes::FreeMove;
    ShowOrHideMobileOnscreenControls::SchemeChanged();
    EXPECT_FALSE(dpad->activeSelf());
}

TEST_F(TouchControlsTest, ARightTapLeavesAMarkThatFadesAndGoes) {
    Input::BeginTouch(1, {1000, 300});
    Frame();
    const auto marks = engine::FindObjectsOfType<TapMark>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->transform().position(), Vector3(1000, 300, 0));
    const auto* image = marks[0]->GetComponent<engine::Image>();
    const float before = image->color.a;
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_LT(image->color.a, before);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(engine::FindObjectsOfType<TapMark>().empty());
}

TEST_F(TouchControlsTest, TheFirstTouchOfATouchScreenTakesInputOneFromTheKeys) {
    InputManager::VirtualPadsFromKeys = true;
    Frame();
    ASSERT_TRUE(manager->PlayernumToInputNum[0].GamePadNum.has_value());  // the keys' pad
    Input::SetMouseActsAsTouch(true);
    Input::BeginTouch(Input::kMouseFingerId, Home);  // the mouse's finger is no touch screen
    Frame();
    EXPECT_TRUE(InputManager::VirtualPadsFromKeys);
    Input::EndTouch(Input::kMouseFingerId);
    Frame();
    Input::BeginTouch(1, Home);
    Frame();
    EXPECT_FALSE(InputManager::VirtualPadsFromKeys);
    EXPECT_FALSE(manager->PlayernumToInputNum[0].GamePadNum.has_value());
    Input::MoveTouch(1, Offset({0.8f, 0}));
    Frame();
    EXPECT_EQ(Calls(), Journal{"AxisOneStick Right"});
}

TEST_F(TouchControlsTest, InTheMenusATapOnTheRightActsOnceAndAMouseClickNotAtAll) {
    auto menu = std::make_shared<RecordingScheme>(calls);
    InputServices::MenuControlScheme = menu;
    InputManager::SetControllingWhat(ControllingWhat::Menu);
    Input::SetMouseActsAsTouch(true);
    Input::SetMousePosition({1000, 300});
    Input::PressMouseButton(0);
    Frame();
    EXPECT_EQ(Calls(), Journal{});
    Input::ReleaseMouseButton(0);
    Input::BeginTouch(3, {1000, 300});
    Frame();
    EXPECT_EQ(Calls(), Journal{"ActionPressed"});
}

TEST(DPIManagerTest, TheRatioFollowsTheScreensHeightInInches) {
    const struct {
        float dpi;
        int height;
        float ratio;
    } cases[] = {{144, 720, 0.5f}, {288, 720, 1.0f}, {0, 720, 1.0f}, {2500, 720, 1.0f}, {-3, 720, 1.0f}};
    engine::World world;
    auto* dpi = world.CreateGameObject("dpi")->AddComponent<DPIManager>();
    for (const auto& c : cases) {
        dpi->MeasureScreen(c.dpi, c.height);
        EXPECT_FLOAT_EQ(DPIManager::TouchDistanceRatio, c.ratio) << c.dpi;
    }
    DPIManager::TouchDistanceRatio = 1;
}

}  // namespace
}  // namespace input_testing
