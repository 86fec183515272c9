/*
 * Checks that a label shows its slider's value once a frame has run and after each later change.
 */
#include "core/IntSliderSetTxt.h"

#include <gtest/gtest.h>

#include "engine/World.h"

TEST(IntSliderSetTxt, ShowsTheValueAtStartAndOnEveryChange) {
    engine::World world;
    engine::GameObject* panel = world.CreateGameObject("tweak row");
    auto* slider = panel->AddComponent<engine::Slider>();
    auto* label = panel->AddComponent<engine::Text>();
    slider->maxValue = 10;
    slider->SetValue(3);
    auto* shower = panel->AddComponent<IntSliderSetTxt>();
    shower->Text = label;
    shower->Slider = slider;
    world.RunFrame();
    EXPECT_EQ(label->text, "3");
    // No frame runs after this, so the label has to follow the change itself.
    slider->SetValue(0.25f);
    EXPECT_EQ(label->text, "0.25");
    slider->SetValue(1.0f / 3);
    // Floats show at most seven significant digits.
    EXPECT_EQ(label->text, "0.3333333");
}
