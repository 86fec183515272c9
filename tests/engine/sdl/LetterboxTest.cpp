/*
 * Checks how a fixed canvas is fitted into a window of another shape and how world points reach
 * window pixels through that fit. Letterbox holds one scale and the left and top bars, and
 * CameraView combines it with a camera's viewport. The camera's own screen mapping serves as the
 * reference for the combined one.
 */
#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/CameraView.h"

namespace engine::sdl {
namespace {

TEST(LetterboxTest, FitsTheCanvasCentredWithBars) {
    struct Case {
        int windowWidth, windowHeight;
        float scale, left, top;
    };
    // The scale is the smaller of the two ratios, and the space left over is split evenly. For 640
    // x 720 that is min(0.5, 1) = 0.5, a picture 360 high and bars of (720 - 360) / 2 = 180.
    const Case cases[] = {
        {1280, 720, 1, 0, 0},      // exact
        {2560, 1440, 2, 0, 0},     // same shape, larger
        {1920, 720, 1, 320, 0},    // wider: bars left and right
        {1280, 1000, 1, 0, 140},   // taller: bars above and below
        {640, 720, 0.5f, 0, 180},  // narrow and small
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowWidth << " x " << c.windowHeight);
        const Letterbox box = Letterbox::Fit(1280, 720, c.windowWidth, c.windowHeight);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.left, c.left);
        EXPECT_FLOAT_EQ(box.top, c.top);
        // The canvas's bottom-left corner is the box's lower-left window pixel, y running down.
        const Vector2 corner = box.CanvasToWindow({0, 0});
        EXPECT_FLOAT_EQ(corner.x, c.left);
        EXPECT_FLOAT_EQ(corner.y, c.top + 720 * c.scale);
        const Vector2 back = box.WindowToCanvas(box.CanvasToWindow({321, 123}));
        EXPECT_NEAR(back.x, 321, 1e-3);
        EXPECT_NEAR(back.y, 123, 1e-3);
    }
}

TEST(LetterboxTest, ADegenerateWindowStillMaps) {
    // A scale of zero could not be undone when mapping window pixels back to the canvas, so even
    // an empty window must give a positive one.
    const Letterbox box = Letterbox::Fit(1280, 720, 0, 0);
    EXPECT_GT(box.scale, 0);
}

TEST(CameraViewTest, WorldToPixelAgreesWithTheCameraThroughTheLetterbox) {
    // Must be the same size as the canvas given to Fit below, since the camera's screen points are
    // in these pixels.
    Screen::SetSize(1280, 720);
    World world;
    GameObject* object = world.CreateGameObject("camera");
    object->transform().SetPosition({3, -2, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 5;
    const Rect viewports[] = {{0, 0, 1, 1}, {0.5f, 0, 0.5f, 1}, {0.1f, 0.2f, 0.5f, 0.5f}};
    const Vector2 windows[] = {{1280, 720}, {1920, 1080}, {1000, 1000}, {2000, 700}};
    // The last two lie outside the full view, so the mapping must not clamp.
    const Vector3 points[] = {{3, -2, 0}, {0, 0, 0}, {-4.5f, 7.25f, 0}, {12, -9, 0}};
    for (const Rect& viewport : viewports)
        for (const Vector2& window : windows) {
            camera->rect = viewport;
            const Letterbox box =
                Letterbox::Fit(1280, 720, static_cast<int>(window.x), static_cast<int>(window.y));
            const CameraView view = CameraView::Of(*camera, box);
            for (const Vector3& p : points) {
                const Vector3 screen = camera->WorldToScreenPoint(p);
                const Vector2 expected = box.CanvasToWindow({screen.x, screen.y});
                const Vector2 got = view.WorldToPixel({p.x, p.y});
                EXPECT_NEAR(got.x, expected.x, 1e-2) << window.x << "x" << window.y;
                EXPECT_NEAR(got.y, expected.y, 1e-2) << window.x << "x" << window.y;
            }
        }
    // Its clip is the viewport's part of the letterboxed canvas.
    camera->rect = {0.5f, 0, 0.5f, 1};
    // The window is 640 wider than the canvas at scale 1, so the bar is 320, and the right half
    // starts 640 further on.
    const CameraView right = CameraView::Of(*camera, Letterbox::Fit(1280, 720, 1920, 720));
    EXPECT_EQ(right.pixelRect, (Rect{320 + 640, 0, 640, 720}));
}

}  // namespace
}  // namespace engine::sdl
