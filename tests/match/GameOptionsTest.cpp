/*
 * Checks the match option controls in their three uses: a host changing a lobby's options, a
 * member watching them, and the map editor. MakePanel wires a slider and a toggle under one panel,
 * and the first frame run after it starts them, so the role has to be chosen before that frame.
 * Changes then go either to the fake online service, which lists them, or into the map's own
 * record.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/GameOptionMenuItemBool.h"
#include "match/GameOptionMenuItemInt.h"
#include "match/GameOptionsManager.h"

namespace matchtest {
namespace {

// The controls belong to the world; the pointers are null until MakePanel has run.
class GameOptionsTest : public MatchTest {
protected:
    // A panel with a Zaptor-size slider and a blocks-go-on-death toggle, started.
    void MakePanel() {
        panel = world.CreateGameObject("panel")->AddComponent<GameOptionsManager>();
        // Both controls are children of the panel, and their option and widget are set before the
        // first frame, when they start up.
        engine::GameObject* sliderObject = world.CreateGameObject("size", &panel->transform());
        slider = sliderObject->AddComponent<GameOptionMenuItemInt>();
        slider->WhichGameOptionDoIControl = MatchGameOptions::MaxZaptorSize;
        slider->TheSlider = sliderObject->AddComponent<ReleaseReportingSlider>();
        slider->NumberDisplay = sliderObject->AddComponent<engine::Text>();
        engine::GameObject* toggleObject = world.CreateGameObject("blocks", &panel->transform());
        toggle = toggleObject->AddComponent<GameOptionMenuItemBool>();
        toggle->WhichGameOptionDoIControl = MatchGameOptions::BlocksGoOnDeath;
        toggle->TheToggle = toggleObject->AddComponent<engine::Toggle>();
    }
    // A drag that ends at `to`, then the pointer letting go.
    void DragSliderTo(float to) {
        // Setting the value only moves the slider and its number. The change counts when the
        // pointer is released.
        slider->TheSlider->SetValue(to);
        slider->TheSlider->OnPointerUp();
    }

    GameOptionsManager* panel = nullptr;
    GameOptionMenuItemInt* slider = nullptr;
    GameOptionMenuItemBool* toggle = nullptr;
};

TEST_F(GameOptionsTest, TheHostsSliderSendsOneChangePerReleaseAndOnlyWhenItMoved) {
    // Set before the panel starts; the member test below leaves it alone.
    online->host = true;
    MakePanel();
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->TheSlider->minValue, 1);
    EXPECT_FLOAT_EQ(slider->TheSlider->maxValue, 4);
    EXPECT_FLOAT_EQ(slider->TheSlider->value(), 2) << "the generic options while no lobby has its own";
    EXPECT_EQ(slider->NumberDisplay->text, "2");

    // From 2 to 3 and back to 2: the release compares with the value at the start, not with the
    // last movement.
    slider->TheSlider->SetValue(3);
    DragSliderTo(2);
    EXPECT_TRUE(online->intChanges.empty()) << "released where it started";

    slider->TheSlider->SetValue(3);
    EXPECT_EQ(slider->NumberDisplay->text, "3");
    DragSliderTo(4);
    ASSERT_EQ(online->intChanges.size(), 1u);
    EXPECT_EQ(online->intChanges[0], std::make_pair(int(MatchGameOptions::MaxZaptorSize), 4));
    // The value sent last, 4, is now the one to compare with, so a second release without movement
    // sends nothing.
    slider->TheSlider->OnPointerUp();
    EXPECT_EQ(online->intChanges.size(), 1u);

    // A toggle has no release to wait for and sends its change at once.
    toggle->TheToggle->SetIsOn(true);
    EXPECT_EQ(online->boolChanges, (std::vector<std::pair<int, bool>>{{int(MatchGameOptions::BlocksGoOnDeath), true}}));
}

TEST_F(GameOptionsTest, AMembersControlsAreReadOnlyAndFollowTheHostsData) {
    MakePanel();
    RunFrames(1);
    EXPECT_FALSE(slider->TheSlider->interactable);
    EXPECT_FALSE(toggle->TheToggle->interactable);

    MatchGameOptionsData lobby;
    lobby.MaxZaptorSize = 3;
    lobby.BlocksGoOnDeath = true;
    // The service gets only the address, so lobby has to stay alive while the options are read
    // from it.
    online->pendingOptions = &lobby;
    GameOptionsManager::GotNewMatchDataFromHost();
    EXPECT_FLOAT_EQ(slider->TheSlider->value(), 3);
    EXPECT_TRUE(toggle->TheToggle->isOn());
    // Showing the host's data switches the toggle on; were that taken for a click, a member would
    // send the change back.
    EXPECT_TRUE(online->boolChanges.empty()) << "showing the host's data is no change of ours";
}

TEST_F(GameOptionsTest, InTheEditorChangesGoIntoTheMapsOwnRecord) {
    MakePanel();
    MatchGameOptionsData mapOptions;
    // The panel writes later changes into this very record, so it must outlive them.
    panel->SetEditor(mapOptions);
    RunFrames(1);
    // Editable although the user is not a host, as the editor has no lobby to ask.
    EXPECT_TRUE(slider->TheSlider->interactable);
    DragSliderTo(1);
    toggle->TheToggle->SetIsOn(true);
    EXPECT_EQ(mapOptions.MaxZaptorSize, 1);
    EXPECT_TRUE(mapOptions.BlocksGoOnDeath);
    EXPECT_TRUE(online->intChanges.empty());
    EXPECT_TRUE(online->boolChanges.empty());
}

}  // namespace
}  // namespace matchtest
