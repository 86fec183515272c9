// The menu, replay-speed and editor schemes: a report on the press frame, then repeats while held.

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "input/InputManagerService.h"
#include "match/FreeCamera.h"
#include "input/ScreenSchemes.h"

namespace input_testing {
namespace {

class ScreenSchemeTest : public InputTest {
protected:
    ScreenSchemeTest() {
        world.CreateGameObject("input")->AddComponent<InputManager>();
        Frame();
    }
    DirectionDel Reporter(const std::string& what) {
        return [this, what](Direction dir) {
            journal.push_back(what + " " + Name(dir));
            frames.push_back(engine::Time::frameCount());
        };
    }
    // Frames of the reports, counted from the first.
    std::vector<int> ReportFrames() const {
        std::vector<int> offsets;
        for (int frame : frames) offsets.push_back(frame - frames.front());
        return offsets;
    }
    std::vector<int> frames;
    // Frames run with the key held, the press on the first.
    void Hold(engine::KeyCode key, int frames) {
        engine::Input::PressKey(key);
        for (int i = 0; i < frames; ++i) Frame();
        engine::Input::ReleaseKey(key);
        Frame();
    }
};

TEST_F(ScreenSchemeTest, AMenuKeyHeldForASecondMovesOnceAndThenEveryRepeatTime) {
    InputServices::MenuControlScheme = std::make_shared<MenuControlScheme>(Reporter("menu"), nullptr);
    Hold(engine::KeyCode::S, 60);
    EXPECT_EQ(Take(), Journal(6, "menu Down"));
    EXPECT_EQ(ReportFrames(), (std::vector<int>{0, 11, 22, 33, 44, 55}));
}

TEST_F(ScreenSchemeTest, MenuActionActivatesTheSelectedRow) {
    InputServices::MenuControlScheme =
        std::make_shared<MenuControlScheme>(nullptr, [this] { journal.push_back("activate"); });
    Hold(engine::KeyCode::Return, 3);
    EXPECT_EQ(Take(), Journal{"activate"});
}

TEST_F(ScreenSchemeTest, AMenuStickReportsAtMostOncePerRepeatTime) {
    Constants::LocalControlScheme = ControlSchemes::Classic5Button;
    engine::Input::ConnectPad(0, "pad");
    engine::Input::SetPadAxis(0, 1, -1.0f);
    for (int i = 0; i < 60; ++i) Frame();
    InputServices::MenuControlScheme = std::make_shared<MenuControlScheme>(Reporter("menu"), nullptr);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Take(), Journal(6, "menu Down"));
    EXPECT_EQ(ReportFrames(), (std::vector<int>{0, 11, 22, 33, 44, 55}));
}

TEST_F(ScreenSchemeTest, EditorCameraRepeatsEveryTenthOfASecond) {
    InputServices::MenuControlScheme = std::make_shared<MapEditorControlScheme>(Reporter("camera"));
    Hold(engine::KeyCode::LeftArrow, 30);  // the press, then after 7, 14, 21 and 28 frames
    EXPECT_EQ(Take(), Journal(5, "camera Left"));
}

// The editor's camera mover as its scene holds it: through the input service it takes the menu input
// with the editor scheme, and every report steps the main camera one world unit.
TEST_F(ScreenSchemeTest, TheCameraMoverTakesTheMenuInputAndStepsTheMainCameraOneCellPerReport) {
    InputManagerService::Install();
    InputManager::Instance->WhatAmIControlling = ControllingWhat::Nothing;
    engine::Camera* camera = world.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    camera->transform().SetPosition({8, 5, -10});
    world.CreateGameObject("CameraMover")->AddComponent<MoveCameraWithKeys>();
    Frame();
    EXPECT_TRUE(dynamic_cast<MapEditorControlScheme*>(InputServices::MenuControlScheme.get()));
    EXPECT_EQ(InputManager::Instance->WhatAmIControlling, ControllingWhat::Menu);

    Hold(engine::KeyCode::RightArrow, 30);  // the press and four repeats
    EXPECT_EQ(camera->transform().position(), engine::Vector3(13, 5, -10));
    Hold(engine::KeyCode::S, 1);
    EXPECT_EQ(camera->transform().position(), engine::Vector3(13, 4, -10));
    Service<InputServices>::Uninstall();
}

}  // namespace
}  // namespace input_testing
