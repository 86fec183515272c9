/*
 * Tests the playable rectangles of a map and the floor objects that show them. The manager answers
 * whether a cell is playable from the list of rectangles, and Volume::Init sizes the floor, then
 * reports to the manager and the camera framing if they exist. Both therefore have to be created
 * before Init runs.
 */
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/CameraFraming.h"
#include "maps/MapTemplates.h"
#include "maps/Volume.h"
#include "maps/VolumesManager.h"

namespace {

// Takes a position and a size, not two corners.
CoordRect Rect(int x, int y, int w, int h) {
    return CoordRect({x, y}, {w, h});
}

// Without volumes nothing is playable. With them the far edges are exclusive, so x 1 and width 15
// end at column 15. The mega volume is only the box around all of them: it contains (0, 1), which
// is still not playable.
TEST(VolumesManager, CellsInsideAnyVolumeArePlayable) {
    engine::World world;
    auto* manager = world.CreateGameObject("Volumes")->AddComponent<VolumesManager>();
    EXPECT_EQ(VolumesManager::Instance.get(), manager);
    EXPECT_FALSE(manager->IsThisWithinMapVolumes({0, 0}));
    EXPECT_EQ(manager->GetMegaVolume(), CoordRect::Zero);

    manager->AddVolume(Rect(1, 0, 15, 11));
    manager->AddVolume(Rect(0, 0, 1, 1));
    for (Coord inside : {Coord{0, 0}, Coord{1, 0}, Coord{15, 10}})
        EXPECT_TRUE(manager->IsThisWithinMapVolumes(inside));
    for (Coord outside : {Coord{0, 1}, Coord{16, 5}, Coord{8, -1}}) {
        EXPECT_FALSE(manager->IsThisWithinMapVolumes(outside));
    }
    EXPECT_EQ(manager->GetMegaVolume(), Rect(0, 0, 16, 11));
}

class Volumes : public ::testing::Test {
protected:
    // Make creates the volume by template name, so the templates have to be registered first.
    void SetUp() override { MapTemplates::Register(); }

    Volume* Make(const CoordRect& rect) {
        Volume* volume = engine::Instantiate<Volume>("Volume");
        volume->Init({rect});
        return volume;
    }

    engine::World world;
};

TEST_F(Volumes, InitFitsTheFloorToTheRectangleAndRegistersIt) {
    auto* manager = world.CreateGameObject("Volumes")->AddComponent<VolumesManager>();
    auto* framing = world.CreateGameObject("Camera")->AddComponent<CameraFraming>();
    Volume* volume = Make(Rect(1, 0, 15, 11));

    // The middle of the cells: columns 1 to 15 give 8 and rows 0 to 10 give 5.
    EXPECT_EQ(volume->transform().position(), engine::Vector3(8, 5, 5.5f));
    EXPECT_EQ(volume->transform().localScale(), engine::Vector3(15, 11, 1));
    EXPECT_EQ(volume->Mren->material.GetFloat(Volume::TextureScaleX), 15);
    EXPECT_EQ(volume->Mren->material.GetFloat(Volume::TextureScaleY), 11);
    EXPECT_EQ(volume->Border->sortingLayerName, "BG");
    EXPECT_EQ(manager->Volumes, std::vector<CoordRect>{Rect(1, 0, 15, 11)});
    // The four outer corners of the cells.
    EXPECT_EQ(framing->Xvalues, (std::vector<float>{0.5f, 15.5f, 15.5f, 0.5f}));
    EXPECT_EQ(framing->Yvalues, (std::vector<float>{-0.5f, -0.5f, 10.5f, 10.5f}));
}

// The border is made for 15 by 11, where its scale is 1. At width 30 only the XborderRatio share
// shrinks, by 15 / 30 = 0.5, and the rest keeps its scale.
TEST_F(Volumes, BorderKeepsItsWidthOnOtherSizes) {
    Volume* standard = Make(Rect(1, 0, 15, 11));
    EXPECT_NEAR(standard->BorderParent->transform().localScale().x, 1, 1e-6);
    EXPECT_NEAR(standard->BorderParent->transform().localScale().y, 1, 1e-6);
    Volume* wide = Make(Rect(0, 0, 30, 11));
    EXPECT_FLOAT_EQ(wide->BorderParent->transform().localScale().x,
                    0.5f * Volume::XborderRatio + Volume::XtheRest);
}

// Init must still size the floor when there is no manager to report to.
TEST_F(Volumes, WithoutAManagerNothingIsRegistered) {
    Volume* volume = Make(Rect(2, 3, 4, 5));
    EXPECT_EQ(volume->transform().localScale(), engine::Vector3(4, 5, 1));
    EXPECT_FALSE(VolumesManager::Instance);
}

}  // namespace
