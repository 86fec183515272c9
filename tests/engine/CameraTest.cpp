#include "RuntimeFixture.h"
#include "engine/Camera.h"
#include "engine/Screen.h"

namespace engine::testing {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

class Cameras : public RuntimeTest {
protected:
    void SetUp() override { Screen::SetSize(1280, 720); }
    Camera* MakeCamera(const Vector3& at, float size) {
        GameObject* object = Make("camera");
        object->transform().SetPosition(at);
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

TEST_F(Cameras, MapTheirViewOntoTheScreenAndBack) {
    Camera* camera = MakeCamera({8, 5, -10}, 6);
    EXPECT_FLOAT_EQ(camera->aspect(), 16 / 9.0f);
    ExpectNear(camera->WorldToScreenPoint({8, 5, 0}), {640, 360, 10});
    ExpectNear(camera->WorldToScreenPoint({8 + 6 * 16 / 9.0f, -1, 0}), {1280, 0, 10});
    ExpectNear(camera->ScreenToWorldPoint({0, 720, 10}), {8 - 6 * 16 / 9.0f, 11, 0});
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({3.5f, 7.25f, 2})), {3.5f, 7.25f, 2});
}

TEST_F(Cameras, AViewportRectNarrowsTheAspectAndShiftsThePixels) {
    Camera* camera = MakeCamera({0, 0, -10}, 4);
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelRect(), Rect(640, 0, 640, 720));
    EXPECT_FLOAT_EQ(camera->aspect(), 640 / 720.0f);
    ExpectNear(camera->ScreenToWorldPoint({960, 360, 10}), {0, 0, 0});
    ExpectNear(camera->ScreenToViewportPoint({640, 720, 0}), {0, 1, 0});
}

TEST_F(Cameras, ATargetTextureSetsThePixelsAndLeavesTheMainCameraAlone) {
    Camera* offscreen = MakeCamera({0, 0, -10}, 4);
    offscreen->targetTexture = std::make_shared<RenderTexture>(200, 100);
    EXPECT_EQ(offscreen->pixelWidth(), 200);
    EXPECT_FLOAT_EQ(offscreen->aspect(), 2);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* onscreen = MakeCamera({0, 0, -10}, 4);
    EXPECT_EQ(Camera::main(), onscreen);
}

}  // namespace
}  // namespace engine::testing
