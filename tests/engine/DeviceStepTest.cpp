#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/DeviceStep.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

class DeviceStepTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Parses and queues each step, then runs one frame of input.
    static void Play(std::initializer_list<const char*> steps) {
        for (const char* text : steps) {
            std::string error;
            const std::optional<DeviceStep> step = DeviceStep::Parse(Json::parse(text), error);
            ASSERT_TRUE(step) << text << ": " << error;
            step->Queue();
        }
        Input::BeginFrame(kFrame);
    }
};

TEST_F(DeviceStepTest, RefusesMalformedStepsWithAReason) {
    struct Case {
        const char* step;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"key": "NoSuchKey", "do": "Tap"})", "key name"},
        {R"({"key": "A", "do": "Hold"})", "Press, Release or Tap"},
        {R"({"key": "A"})", "Press, Release or Tap"},
        {R"({"text": 5})", "\"text\""},
        {R"({"mouse": [1, 2, 3]})", "[x, y]"},
        {R"({"mouse": [1e9, 2]})", "[x, y]"},
        {R"({"button": "Side", "do": "Click"})", "Left, Right or Middle"},
        {R"({"button": "Left", "do": "Tap"})", "Press, Release or Click"},
        {R"({"wheel": "up"})", "notches"},
        {R"({"pad": 0, "button": 1, "do": "Tap"})", "from 1 to 8"},
        {R"({"pad": 9, "button": 1, "do": "Tap"})", "from 1 to 8"},
        {R"({"pad": 1, "button": 20, "do": "Tap"})", "from 0 to 19"},
        {R"({"pad": 1, "axis": 6, "value": 0})", "from 0 to 5"},
        {R"({"pad": 1, "axis": 0, "value": 2})", "from -1 to 1"},
        {R"({"pad": 1})", "Disconnect"},
        {R"({"finger": 10, "do": "Down", "at": [1, 1]})", "from 0 to 9"},
        {R"({"finger": 0, "do": "Down"})", "needs \"at\""},
        {R"({"finger": 0, "do": "Lift"})", "Down, Move or Up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        std::string error;
        EXPECT_FALSE(DeviceStep::Parse(Json::parse(c.step), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(DeviceStepTest, KeysAndTextReachTheFrameAsTyped) {
    Play({R"({"key": "LeftShift", "do": "Press"})", R"({"key": "Delete", "do": "Tap"})", R"({"text": "Map 1"})"});
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Delete));
    EXPECT_EQ(Input::inputString(), "Map 1");
    Play({R"({"key": "LeftShift", "do": "Release"})"});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Delete));  // the tap's release, one frame on
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(DeviceStepTest, MouseStepsUseWindowPixelsFromTheTopLeft) {
    Play({R"({"mouse": [100, 20], "button": "Right", "do": "Press"})", R"({"wheel": -2})"});
    EXPECT_EQ(Input::mousePosition().x, 100);
    EXPECT_EQ(Input::mousePosition().y, Screen::height() - 20);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mouseScrollDelta().y, -2);
    Play({R"({"mouse": [300, 700]})"});
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition().y, Screen::height() - 700);
    Play({R"({"button": "Right", "do": "Release"})"});
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::mousePosition().x, 300);
}

TEST_F(DeviceStepTest, APadJoinsAtItsFirstStepAndLeavesWhenTold) {
    Play({R"({"pad": 2, "button": 7, "do": "Press"})", R"({"pad": 2, "axis": 0, "value": -0.5})"});
    ASSERT_EQ(Input::gamepads().size(), 1u);
    const Gamepad& pad = Input::gamepads()[0];
    EXPECT_TRUE(pad.GetButtonDown(7));
    EXPECT_FLOAT_EQ(pad.GetAxis(0), -0.5f);
    Play({R"({"pad": 1, "button": 0, "do": "Tap"})"});
    ASSERT_EQ(Input::gamepads().size(), 2u);
    EXPECT_TRUE(Input::gamepads()[0].GetButton(7));
    EXPECT_TRUE(Input::gamepads()[1].GetButtonDown(0));
    Play({R"({"pad": 2, "do": "Disconnect"})"});
    ASSERT_EQ(Input::gamepads().size(), 1u);
    EXPECT_TRUE(Input::gamepads()[0].GetButtonUp(0));
}

TEST_F(DeviceStepTest, AFingerGoesDownMovesAndLifts) {
    Play({R"({"finger": 3, "do": "Down", "at": [10, 700]})"});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position.y, Screen::height() - 700);
    Play({R"({"finger": 3, "do": "Move", "at": [40, 690]})"});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 30);
    Play({R"({"finger": 3, "do": "Up"})"});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(DeviceStepTest, EveryStepWritesBackAsItself) {
    for (const char* text : {R"({"key": "Alpha3", "do": "Release"})", R"({"text": "x"})", R"({"mouse": [1.5, 2]})",
                             R"({"button": "Middle", "do": "Click", "mouse": [4, 5]})", R"({"wheel": [1, 0]})",
                             R"({"pad": 3, "button": 12, "do": "Tap"})", R"({"pad": 1, "axis": 5, "value": 1})",
                             R"({"pad": 4, "do": "Disconnect"})", R"({"finger": 2, "do": "Up", "at": [3, 3]})"}) {
        SCOPED_TRACE(text);
        std::string error;
        const std::optional<DeviceStep> step = DeviceStep::Parse(Json::parse(text), error);
        ASSERT_TRUE(step) << error;
        const std::optional<DeviceStep> back = DeviceStep::Parse(step->ToJson(), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->ToJson(), step->ToJson());
    }
}

}  // namespace
}  // namespace engine
