/*
 * Exercises painting, selecting, moving, resizing, copying and deleting with simulated mouse and
 * keys. The palette choice sets the current tool, and that tool decides what a press, a drag or a
 * release does to the map. Selection is shared state that handles, copy and delete all work on, so
 * most tests first paint, then switch to Select, then act. Results are read from the live elements
 * and the scene manager's selection.
 */
#include "EditorFixture.h"

#include "editor/DragHandle.h"
#include "editor/MapEditorIcon.h"
#include "editor/MapEditorSceneManager.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerBlock.h"
#include "editor/MapMakerSegmentPipe.h"
#include "editor/MapMakerSpawnSquare.h"
#include "editor/MapMakerVolume.h"
#include "editor/MapMakinMouseControls.h"
#include "editor/MapMakerElementInfoBox.h"

namespace editortest {
namespace {

using engine::KeyCode;

class MouseEditingTest : public EditorTest {
protected:
    void SetUp() override { Open(); }
    static std::size_t SelectedCount() { return MapEditorSceneManager::SelectedElements().size(); }
};

TEST_F(MouseEditingTest, SweepingTheBlockToolPaintsOneBlockPerCellAndNeverTwice) {
    Choose("Block");
    // Six cells are visited, two of them for the second time, so four blocks remain, listed in the
    // order their cells were first reached.
    Drag({3, 3}, {{4, 3}, {5, 3}, {4, 3}, {3, 3}, {3, 4}});
    const auto blocks = Elements<MapMakerBlock>();
    ASSERT_EQ(blocks.size(), 4u);
    std::vector<Coord> cells;
    for (const MapMakerBlock* b : blocks) cells.push_back(b->Cell());
    EXPECT_EQ(cells, (std::vector<Coord>{{3, 3}, {4, 3}, {5, 3}, {3, 4}}));
}

TEST_F(MouseEditingTest, EachKindPaintsOnlyWhereTheFirstHitAllowsIt) {
    Choose("Fuel node");
    Click({2, 2});
    Choose("Volume");
    Click({8, 8});   // on the ground
    Click({8, 9});   // on that volume: refused
    Click({2, 2});   // on the fuel node
    Choose("Exclusion");
    Click({2, 2});   // the node stays in front of the volume painted over it: refused
    // The volume around (2, 2) covers cells 1 to 3 both ways, so this corner cell hits the volume
    // and not the node.
    Click({3, 3});   // on that volume
    Click({12, 12}); // ground
    Click({12, 12}); // on itself: refused
    // Counted by tool mode, because a list of MapMakerVolume would mix exclusion zones with
    // volumes.
    int volumes = 0, zones = 0;
    for (const MapMakerElement* e : Elements()) {
        volumes += e->WhatAmI == MapEditorToolMode::Volume;
        zones += e->WhatAmI == MapEditorToolMode::ExclusionZone;
    }
    EXPECT_EQ(volumes, 2);
    EXPECT_EQ(zones, 2);
}

TEST_F(MouseEditingTest, ClickSelectsAloneShiftTogglesAndTheGroundDeselects) {
    Choose("Block");
    Click({3, 3});
    Click({6, 3});
    // The right button leaves the Block tool for Select, so the clicks that follow select instead
    // of painting.
    Button(1, true);
    Button(1, false);
    EXPECT_EQ(MapMakinMouseControls::Instance->CurrentTool, MapEditorToolMode::Select);
    Click({3, 3});
    EXPECT_EQ(SelectedCount(), 1u);
    Hold(KeyCode::LeftShift, true);
    Click({6, 3});
    EXPECT_EQ(SelectedCount(), 2u);
    ClickAt({6.4f, 3.3f, 0});  // beside the move handle in the middle of the cell
    EXPECT_EQ(SelectedCount(), 1u);
    Click({9, 9});  // Shift on the ground changes nothing
    EXPECT_EQ(SelectedCount(), 1u);
    Hold(KeyCode::LeftShift, false);
    ClickAt({6.4f, 3.3f, 0});
    ASSERT_EQ(SelectedCount(), 1u);
    // A count of one would also fit the old selection of (3, 3); the cell shows that a plain click
    // replaced it.
    EXPECT_EQ(MapEditorSceneManager::SelectedElements()[0]->Cell(), Coord(6, 3));
    Click({9, 9});
    EXPECT_EQ(SelectedCount(), 0u);
}

TEST_F(MouseEditingTest, ABoxTakesTheFrontElementOfEachCellOnReleaseButNotAClickInPlace) {
    Choose("Volume");
    Click({5, 5});
    Choose("Block");
    Click({4, 4});
    Click({6, 6});
    Click({12, 12});
    Choose("Select");
    // The box spans 3 to 7 both ways, so the block at (12, 12) stays out of it.
    Drag({3, 3}, {{7, 7}});
    // The two blocks, and the volume in the cells where nothing lies on it.
    EXPECT_EQ(SelectedCount(), 3u);
    // With an empty path the pointer does not leave the cell, and the block there replaces the
    // three selected before.
    Drag({12, 12}, {});
    EXPECT_EQ(SelectedCount(), 1u) << "a press and release in one cell is a click";
}

TEST_F(MouseEditingTest, TheMoveHandleMovesTheWholeSelectionByWholeCells) {
    Choose("Block");
    Click({3, 3});
    Click({4, 3});
    Choose("Select");
    Drag({2, 2}, {{5, 4}});
    ASSERT_EQ(SelectedCount(), 2u);
    // The shift is the end cell minus the start cell, (5, 6) - (3, 3) = (2, 3), so the block at
    // (4, 3) lands on (6, 6) although the pointer did not touch it.
    Drag({3, 3}, {{4, 4}, {5, 6}});
    std::vector<Coord> cells;
    for (const MapMakerBlock* b : Elements<MapMakerBlock>()) cells.push_back(b->Cell());
    EXPECT_EQ(cells, (std::vector<Coord>{{5, 6}, {6, 6}}));
}

TEST_F(MouseEditingTest, DraggingACornerResizesTheVolumeAndTheOtherCornersLineUp) {
    Choose("Volume");
    Click({5, 5});
    Choose("Select");
    Click({5, 5});
    MapMakerVolume* volume = Elements<MapMakerVolume>().at(0);
    EXPECT_EQ(volume->Area(), CoordRect({4, 4}, {3, 3}));
    Drag({4, 6}, {{3, 6}, {2, 7}});  // the top-left corner two cells left and one up
    // The opposite corner (6, 4) stays put: x now runs from 2 to 6, five cells, and y from 4 to 7,
    // four cells. The two remaining corners each follow along one axis.
    EXPECT_EQ(volume->Area(), CoordRect({2, 4}, {5, 4}));
    EXPECT_EQ(Coord(volume->BottomLeft->transform().position()), Coord(2, 4));
    EXPECT_EQ(Coord(volume->TopRight->transform().position()), Coord(6, 7));
}

TEST_F(MouseEditingTest, DigitKeysSetTheTeamOfPaintedBlocksAndPipesButNotOfCopies) {
    Key(KeyCode::Alpha3);
    Choose("Pipe");
    Drag({2, 2}, {{3, 2}});
    // This digit is still in force when the pipe is copied below, so the copies would come out as
    // team 0 if they took the digit's team.
    Key(KeyCode::Alpha0);
    Choose("Block");
    Click({6, 6});
    const auto pipes = Elements<MapMakerSegmentPipe>();
    ASSERT_EQ(pipes.size(), 2u);
    EXPECT_EQ(pipes[0]->Team, 3);
    EXPECT_TRUE(pipes[0]->ArmOn(Direction::Right)) << "painted side by side, they link";
    EXPECT_EQ(Elements<MapMakerBlock>().at(0)->Team, 0);
    Choose("Select");
    Click({2, 2});
    Hold(KeyCode::LeftControl, true);
    Key(KeyCode::C);
    Hold(KeyCode::LeftControl, false);
    EXPECT_EQ(MapMakinMouseControls::Instance->CurrentTool, MapEditorToolMode::Copy);
    Drag({2, 4}, {{3, 4}});
    const auto after = Elements<MapMakerSegmentPipe>();
    ASSERT_EQ(after.size(), 4u);
    // Index 3 is the second copy, at (3, 4); its left arm links to the first copy at (2, 4).
    EXPECT_EQ(after[3]->Team, 3) << "a copy keeps its source's team whatever digit was pressed";
    EXPECT_TRUE(after[3]->ArmOn(Direction::Left));
}

TEST_F(MouseEditingTest, CopyNeedsExactlyOneSelectedAndDeleteRemovesTheSelection) {
    Choose("Block");
    Click({3, 3});
    Click({4, 3});
    Choose("Select");
    Drag({2, 2}, {{5, 4}});
    // With two blocks selected the Copy button changes neither the tool nor the selection, so the
    // Delete key afterwards still removes both.
    ClickButton("Copy");
    EXPECT_EQ(MapMakinMouseControls::Instance->CurrentTool, MapEditorToolMode::Select);
    EXPECT_EQ(SelectedCount(), 2u);
    Key(KeyCode::Delete);
    EXPECT_TRUE(Elements<MapMakerBlock>().empty());
    Choose("Block");
    Click({3, 3});
    Choose("Select");
    Click({3, 3});
    // The same removal through the screen button; with its element gone, the info box has to close
    // as well.
    ClickButton("Delete");
    EXPECT_TRUE(Elements<MapMakerBlock>().empty());
    EXPECT_FALSE(MapMakerElementInfoBox::IsOpen());
}

}  // namespace
}  // namespace editortest
