// The missions' camera glide onto the base view and back.

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tutorial/ZoomCamOnBase.h"

namespace {

using engine::Vector3;

class ZoomCamOnBaseTest : public ::testing::Test {
protected:
    // The order matters: the camera's view and BaseCamPos are set before the first frame, because
    // the component starts in that frame. The view it finds then, size 6 at (8, 5, -10), is the
    // one ZoomNormal returns to.
    ZoomCamOnBaseTest() {
        engine::GameObject* object = world.CreateGameObject("Main Camera");
        object->transform().SetPosition({8, 5, -10});
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 6;
        zoom = world.CreateGameObject("ZoomCamOnBase")->AddComponent<ZoomCamOnBase>();
        engine::GameObject* base = world.CreateGameObject("BaseCamPos");
        base->transform().SetPosition({3, 4, 0});
        zoom->BaseCamPos = base;
        world.RunFrame();  // the component starts
    }
    Vector3 At() const { return camera->transform().position(); }
    static constexpr int kGlideFrames = 42;  // 0.7 s

    engine::World world;
    engine::Camera* camera;
    ZoomCamOnBase* zoom;
};

TEST_F(ZoomCamOnBaseTest, TheBaseViewIsReachedInAStraightGlideAndTheWayBackIsToTheViewAtTheStart) {
    EXPECT_EQ(ZoomCamOnBase::Instance.get(), zoom);
    camera->orthographicSize = 9;  // the view changed after the component started
    zoom->ZoomOnBase();
    // After 21 of the 42 frames a straight glide is at the mean of both ends: size (9 + 2.54) / 2
    // = 5.77, x (8 + 3) / 2 = 5.5 and y (5 + 4) / 2 = 4.5.
    world.RunFrames(kGlideFrames / 2);
    EXPECT_NEAR(camera->orthographicSize, (9 + 2.54f) / 2, 1e-3f) << "half way in half the time";
    EXPECT_NEAR(At().x, 5.5f, 1e-3f);
    EXPECT_NEAR(At().y, 4.5f, 1e-3f);
    // One frame more than the rest of the glide, so that it has surely ended and the values can be
    // compared exactly.
    world.RunFrames(kGlideFrames / 2 + 1);
    EXPECT_EQ(camera->orthographicSize, 2.54f);
    EXPECT_EQ(At(), Vector3(3, 4, -10)) << "the camera keeps its depth";

    zoom->ZoomNormal();
    world.RunFrames(kGlideFrames + 1);
    EXPECT_EQ(camera->orthographicSize, 6) << "the size at the start, not the one before the zoom";
    EXPECT_EQ(At(), Vector3(8, 5, -10));
}

TEST_F(ZoomCamOnBaseTest, OfTwoGlidesStartedTogetherTheLaterWritesLast) {
    zoom->ZoomOnBase();
    zoom->ZoomNormal();
    // The camera already stands at ZoomNormal's goal, so that glide writes the same view in each
    // frame. Had the glide to the base written last, the size would be (6 + 2.54) / 2 = 4.27 here.
    world.RunFrames(kGlideFrames / 2);
    EXPECT_EQ(camera->orthographicSize, 6);
    EXPECT_EQ(At(), Vector3(8, 5, -10));
    // A size that is neither glide's goal. The first pair was stopped half way through its time,
    // and the frames run below outlast both pairs.
    camera->orthographicSize = 4;
    zoom->ZoomNormal();
    zoom->ZoomOnBase();
    world.RunFrames(kGlideFrames + 1);
    EXPECT_EQ(camera->orthographicSize, 2.54f);
    EXPECT_EQ(At(), Vector3(3, 4, -10));
}

}  // namespace
