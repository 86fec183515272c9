// The menu, replay-speed and editor schemes: a report on the press frame, then repeats while held.

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/Time.h"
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

}  // namespace
}  // namespace input_testing
