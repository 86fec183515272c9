// The camera's letterbox on screens of several shapes, alone and framing a map.

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "match/CameraManager.h"
#include "match/Letterbox.h"

namespace {

class LetterboxTest : public ::testing::Test {
protected:
    LetterboxTest() {
        engine::GameObject* object = world.CreateGameObject("Main Camera");
        camera = object->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height. The value 4 is the base from which the
        // first test works out its expected sizes.
        camera->orthographicSize = 4;
        box = object->AddComponent<Letterbox>();
    }
    // The screen size is static and would carry over into later tests.
    ~LetterboxTest() override { engine::Screen::SetSize(1280, 720); }

    engine::World world;
    engine::Camera* camera;
    Letterbox* box;
};

TEST_F(LetterboxTest, ScreensNarrowerThanWidescreenGrowTheSizeAndWiderOnesKeepIt) {
    struct Case {
        int width, height;
        float size;
    };
    // Below an aspect of 1.777 the size grows by 1.777 / aspect: 1024 x 768 is 1.333 and turns 4
    // into about 5.33, and 720 x 1280 is 0.5625 and gives about 12.64. The last case must return
    // to 4 after the tallest one, so growth may not build on an already grown size.
    for (const Case& c : {Case{1280, 720, 4}, Case{2560, 1080, 4}, Case{1024, 768, 4 * 1.777f / (1024.0f / 768)},
                          Case{720, 1280, 4 * 1.777f / (720.0f / 1280)}, Case{1920, 1080, 4}}) {
        engine::Screen::SetSize(c.width, c.height);
        world.RunFrame();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.width << " x " << c.height;
        // Size times aspect is half the visible width. At 1024 x 768 that is 5.33 x 1.333, about
        // 7.11, the same as 4 x 1.777.
        EXPECT_NEAR(camera->orthographicSize * camera->aspect(), std::max(4 * camera->aspect(), 4 * 1.777f), 1e-3f)
            << "the widescreen width always shows";
    }
}

TEST_F(LetterboxTest, AMapCameraKeepsTheWholeFramedMapAndFollowsAReframing) {
    auto* framing = world.CreateGameObject("framing")->AddComponent<CameraManager>();
    box->MapCam = true;
    // A map three times as wide as it is tall.
    framing->AddPoint({0, 0, 0});
    framing->AddPoint({30, 10, 0});
    framing->SetCameraToVolumeBounds(camera);
    world.RunFrame();
    EXPECT_NEAR(camera->orthographicSize * camera->aspect(), 15, 1e-3f) << "half the map's width";

    // Points add up, so the earlier two still count. Half the height is 10, which at 1280 x 720
    // shows a half width of about 17.8, more than the 15 needed.
    framing->AddPoint({0, 20, 0});  // now 30 x 20, narrower than the screen: its height fills it
    framing->SetCameraToVolumeBounds(camera);
    world.RunFrame();
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-4f);

    // The camera is not framed again here; the letterbox alone reacts to the screen. A size of 10
    // would show a half width of only 13.3, so it has to grow to 11.25.
    engine::Screen::SetSize(1024, 768);  // narrower than the map again
    world.RunFrame();
    EXPECT_NEAR(camera->orthographicSize * camera->aspect(), 15, 1e-3f);
}

}  // namespace
