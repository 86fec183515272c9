/*
 * Drives the box that shows the selected element's properties, the way a person does: paint
 * something, select it, press the buttons in its rows. The tests then compare the texts the box
 * shows with the fields of the element behind it. A press travels from the row's button on the
 * screen through the mouse input to the element, so both ends are covered. An element has to be
 * selected before Press can find its rows.
 */
#include "EditorFixture.h"

#include "editor/MapMakerBase.h"
#include "editor/MapMakerBlock.h"
#include "editor/MapMakerElementInfoBox.h"
#include "editor/MapMakerPowerNode.h"
#include "editor/MapMakerSegmentPipe.h"
#include "editor/MapMakerSpawnSquare.h"
#include "editor/MapMakerZones.h"

namespace editortest {
namespace {

using Rows = std::vector<std::string>;

class InfoBoxTest : public EditorTest {
protected:
    void SetUp() override { Open(); }
    // Paints one element with the tool and selects it (a base by its collider, a cell behind it).
    void PaintAndSelect(const std::string& tool, Coord cell) {
        Choose(tool);
        Click(cell);
        Choose("Select");
        // A base is hit one cell to the left of where it was placed; the other kinds are hit in
        // their own cell.
        Click(tool == "Base" ? cell - Coord(1, 0) : cell);
    }
    // Presses a row's button ("Up", "Down", "Next", "Previous") n times.
    void Press(const std::string& row, const std::string& button, int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The panel is fetched again for each press, so no row found earlier is relied on
            // after the frames a click runs.
            engine::GameObject* panel = MapMakerElementInfoBox::Instance->InfoBox.get();
            for (engine::Transform* child : panel->transform().children()) {
                const auto* number = child->gameObject()->GetComponent<MapMakerIntChanger>();
                const auto* choice = child->gameObject()->GetComponent<MapMakerEnumChanger>();
                // A row carries either a number changer or a choice changer, and its title comes
                // from whichever is there. Children with neither get an empty title and are passed
                // over.
                const std::string title = number ? number->Title->text : choice ? choice->Title->text : "";
                if (title != row) continue;
                for (engine::Transform* part : child->children())
                    if (part->gameObject()->name() == button) {
                        const engine::Vector3 at = part->position();
                        engine::Input::SetMousePosition({at.x, at.y});
                        Frames(1);
                        Button(0, true);
                        Button(0, false);
                    }
            }
        }
    }
};

TEST_F(InfoBoxTest, EachKindShowsItsTitleAndRowsAndAVolumeShowsNone) {
    struct Case {
        const char* tool;
        Rows shown;
    };
    const Case cases[] = {
        {"Base", {"Base", "Team: 1", "Facing: Right", "Energy: 15"}},
        {"Block", {"Block", "Type: Barrier", "Team: 1", "Facing: Right"}},
        {"Pipe", {"Pipe", "Team: 1", "Up: Off", "Down: Off", "Left: Off", "Right: Off"}},
        {"Fuel node", {"PowerNode", "Type: Normal"}},
        {"Spawn", {"SpawnZone", "Team: 1", "Order: 1"}},
        {"Exclusion", {"ExclusionZone", "Team: 1", "GrowAmount: 0", "GrowTime: 60"}},
        {"Trigger", {"Trigger", "Purpose: EndProperTuteLevel"}},
        {"Volume", {}},
    };
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        PaintAndSelect(c.tool, {x, 0});
        // Four cells between elements keep them from being painted onto one another, and leave the
        // pipe without a neighbour, so its four arms read Off.
        x += 4;
        EXPECT_EQ(MapMakerElementInfoBox::Shown(), c.shown);
    }
}

TEST_F(InfoBoxTest, NumberRowsStopAtTheirLimitsAndStillCallTheHandler) {
    PaintAndSelect("Base", {3, 3});
    MapMakerBase* base = Elements<MapMakerBase>().at(0);
    // Starting from 15, 22 presses would reach 37, but the row stops at 35.
    Press("Energy", "Up", 22);
    EXPECT_EQ(base->StartingEnergy, 35);
    EXPECT_EQ(MapMakerElementInfoBox::Shown().back(), "Energy: 35");
    // Three steps down from team 1 would give -2; a base stops at -1, whereas a block further down
    // stops at 0.
    Press("Team", "Down", 3);
    EXPECT_EQ(base->Team, -1);
    PaintAndSelect("Block", {8, 8});
    Press("Team", "Down", 2);
    EXPECT_EQ(Elements<MapMakerBlock>().at(0)->Team, 0);
    PaintAndSelect("Exclusion", {12, 12});
    Press("GrowAmount", "Down", 2);
    EXPECT_EQ(Elements<MapMakerExclusionZone>().at(0)->GrowAmount, -2) << "a zone may shrink";
}

TEST_F(InfoBoxTest, OnOffRowsSwitchOnlyThatArmAndDropDownsStepThroughTheirNames) {
    Choose("Pipe");
    Drag({2, 2}, {{3, 2}});
    Choose("Select");
    Click({2, 2});
    // Index 5 is the right arm: the title comes first, then Team, Up, Down and Left.
    EXPECT_EQ(MapMakerElementInfoBox::Shown()[5], "Right: On");
    Press("Right", "Down");
    const auto pipes = Elements<MapMakerSegmentPipe>();
    EXPECT_FALSE(pipes[0]->ArmOn(Direction::Right));
    EXPECT_TRUE(pipes[1]->ArmOn(Direction::Left)) << "the neighbour is not told";
    EXPECT_TRUE(pipes[0]->NonePipe->gameObject()->activeSelf()) << "no arm left: the marker shows";

    PaintAndSelect("Fuel node", {6, 6});
    MapMakerPowerNode* node = Elements<MapMakerPowerNode>().at(0);
    Press("Type", "Next", 2);
    EXPECT_EQ(node->powerType, PowerNodeTypes::Mega);
    // Choosing a type replaces the stored power with that type's own value, here ThreeMega for
    // Mega.
    EXPECT_EQ(node->Power, DamageType::ThreeMega);
    PaintAndSelect("Block", {9, 9});
    Press("Type", "Previous");  // wraps round to the last kind
    MapMakerBlock* block = Elements<MapMakerBlock>().at(0);
    EXPECT_EQ(block->WhatBlockAmI, MapEditorBlocks::IndieShop);
    EXPECT_EQ(MapMakerElementInfoBox::Shown().size(), 4u) << "the ware row shows when it is selected again";
    // The click on empty ground drops the selection, so the next click selects the block afresh
    // and the box is filled for its new kind.
    Click({12, 12});
    Click({9, 9});
    EXPECT_EQ(MapMakerElementInfoBox::Shown()[1], "Ware: Wall");
}

}  // namespace
}  // namespace editortest
