// The free-camera components driven by scripted keys, wheel and mouse.

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "match/FreeCamera.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// Input and the screen size are static, so they outlast a test: the input is cleared before and
// after each one, and the size is set anew. An orthographic size of 10 shows 20 world units over
// 720 pixels, which makes 36 pixels to a unit.
class FreeCameraTest : public ::testing::Test {
protected:
    FreeCameraTest() {
        Input::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::GameObject* object = world.CreateGameObject("Main Camera");
        object->transform().SetPosition({8, 5, -10});
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
    }
    ~FreeCameraTest() override { Input::Reset(); }

    engine::World world;
    // Owned by the world, through the object it was added to.
    engine::Camera* camera;
};

// The zoom component sits on an object of its own and still changes the main camera's size. A
// notch counts 0.6, so two notches back take 10 to 11.2. A spin of -100 from 20 would give 80 and
// stops at 35, and one of 100 would give -40 and stops at 3.
TEST_F(FreeCameraTest, KeysZoomByOneTheWheelBySixTenthsANotchAndTheSizeStaysWithinThreeToThirtyFive) {
    world.CreateGameObject("zoom")->AddComponent<ZoomCameraWithMouseWheel>();
    struct Case {
        const char* what;
        float before;
        KeyCode key;
        float notches;
        float after;
    } cases[] = {
        {"Minus zooms out", 10, KeyCode::Minus, 0, 11},
        {"Equals zooms in", 10, KeyCode::Equals, 0, 9},
        {"a notch away zooms in", 10, KeyCode::None, 1, 9.4f},
        {"two notches back zoom out", 10, KeyCode::None, -2, 11.2f},
        {"a key wins over the wheel", 10, KeyCode::Minus, 5, 11},
        {"Minus at the widest", 35, KeyCode::Minus, 0, 35},
        {"Equals at the closest", 3, KeyCode::Equals, 0, 3},
        {"a hard spin back", 20, KeyCode::None, -100, 35},
        {"a hard spin away", 20, KeyCode::None, 100, 3},
        {"a size outside is brought in", 2, KeyCode::None, 0, 3},
    };
    // The cases share one camera and one component, so each sets its own starting size. The last
    // gives no input at all: the limits are applied even in a frame without zooming.
    for (const Case& c : cases) {
        camera->orthographicSize = c.before;
        if (c.key != KeyCode::None) Input::TapKey(c.key);
        if (c.notches != 0) Input::ScrollMouse({0, c.notches});
        world.RunFrame();
        EXPECT_NEAR(camera->orthographicSize, c.after, 1e-4f) << c.what;
        world.RunFrame();  // the tap's release; nothing more changes
        EXPECT_NEAR(camera->orthographicSize, c.after, 1e-4f) << c.what;
    }
}

// Grabs the world point under the screen's centre, drags the pointer, and lets go.
class DragTest : public FreeCameraTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the grip: true holds the middle mouse button, false the space bar.
    void Grab() {
        if (GetParam()) {
            Input::PressMouseButton(2);
        } else {
            Input::PressKey(KeyCode::Space);
        }
    }
    void LetGo() {
        if (GetParam()) {
            Input::ReleaseMouseButton(2);
        } else {
            Input::ReleaseKey(KeyCode::Space);
        }
    }
    // Only x and y of the result are compared, so the depth passed in does not matter to the
    // tests.
    Vector3 UnderPointer() const {
        const Vector2 mouse = Input::mousePosition();
        return camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    }
};

TEST_P(DragTest, TheGrabbedPointStaysUnderThePointerUntilLetGo) {
    auto* pan = world.CreateGameObject("pan")->AddComponent<PanCameraWithMiddleMouseButton>();
    Input::SetMousePosition({640, 360});
    Grab();
    // This frame only takes hold: it stores the grabbed point and leaves the camera where it is.
    world.RunFrame();
    ASSERT_TRUE(pan->mmbDown);
    EXPECT_EQ(pan->MouseStartPos, Vector3(8, 5, -10)) << "the centre of the view, at the camera's depth";
    EXPECT_EQ(camera->transform().position(), Vector3(8, 5, -10));

    // The camera moves against the pointer. At (712, 360) the pointer is 72 pixels, or 2 units,
    // right of the centre, so the camera goes to x = 6. The last position is 360 pixels left of
    // and 360 below the centre, 10 units each way, which takes the camera to (18, 15).
    for (const Vector2 pointer : {Vector2(712, 360), Vector2(712, 432), Vector2(280, 0)}) {
        Input::SetMousePosition(pointer);
        world.RunFrame();
        EXPECT_NEAR(UnderPointer().x, 8, 1e-4f);
        EXPECT_NEAR(UnderPointer().y, 5, 1e-4f);
    }
    // 360 pixels right of and 360 below the centre, with 36 pixels to a world unit.
    EXPECT_NEAR(camera->transform().position().x, 18, 1e-4f);
    EXPECT_NEAR(camera->transform().position().y, 15, 1e-4f);
    EXPECT_EQ(camera->transform().position().z, -10);

    LetGo();
    world.RunFrame();
    EXPECT_FALSE(pan->mmbDown);
    const Vector3 left = camera->transform().position();
    // A drag still going on would move the camera here to keep the old point under the pointer.
    Input::SetMousePosition({100, 100});
    world.RunFrame();
    EXPECT_EQ(camera->transform().position(), left) << "a free pointer moves nothing";
}

// Runs the drag test once per grip, with the grip's name at the end of the test's name instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Grips, DragTest, ::testing::Values(true, false),
                         [](const auto& grip) { return grip.param ? "MiddleButton" : "Space"; });

}  // namespace
