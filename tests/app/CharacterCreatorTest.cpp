#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/PlayerPrefs.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "frontend/character/CharacterCreator.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/options/LoadSavedOptions.h"
#include "match/AllCharactersForMenu.h"

namespace apptest {
namespace {

// The creator as the options row "Character" opens it, with the player's looks set first.
class CharacterCreatorTest : public GameTest {
protected:
    CharacterCreatorTest() { LoadSavedOptions::loaded = false; }
    ~CharacterCreatorTest() override { LoadSavedOptions::loaded = false; }

    void OpenCreator(PlayerAppearance looks) {
        GameStart::BeginInMenus(Menus::CharacterCreator);
        Frames(1);
        Refs::Ref->LocalAppearance = looks;
        GameStart::OpenMenu(Menus::CharacterCreator);
        Frames(3);
    }
    static std::vector<CharacterSelectButton*> Bodies() { return engine::FindObjectsOfType<CharacterSelectButton>(); }
    static CharacterSelectButton& Body(Characters body) {
        for (CharacterSelectButton* button : Bodies())
            if (button->NonMysteryCharacter && button->WhichOne == body) return *button;
        throw std::runtime_error("no such body button");
    }
    static CharacterSelectButton& Mystery() {
        for (CharacterSelectButton* button : Bodies())
            if (!button->NonMysteryCharacter) return *button;
        throw std::runtime_error("no mystery button");
    }
    static ChooseColorPaletter& Grid() { return *engine::FindObjectOfType<ChooseColorPaletter>(); }
    static float FigureScale(const CharacterSelectButton& button) {
        return button.CharactersParent->transform().localScale().x;
    }
    PlayerAppearance& Me() { return Refs::Ref->LocalAppearance; }
    static AllCharactersForMenu& Backdrop() { return *MenuAnimationHandler::Instance->VexaColourer; }
};

TEST_F(CharacterCreatorTest, TheCurrentBodyStartsChosenAndTheOthersSmallerWithoutABorder) {
    OpenCreator({3, 0, static_cast<int>(Characters::RoboTron), 0, 0});
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::CharacterCreator);
    ASSERT_EQ(Bodies().size(), 7u);
    for (CharacterSelectButton* button : Bodies()) {
        if (!button->NonMysteryCharacter) continue;
        const bool chosen = button->WhichOne == Characters::RoboTron;
        EXPECT_FLOAT_EQ(FigureScale(*button), chosen ? 1 : CharacterSelectButton::DeselectedScale);
        EXPECT_EQ(button->SelectedBorder->activeSelf(), chosen);
    }
    EXPECT_EQ(CharacterSelectNameSet::Instance->Name->text, "RoboTron");
    std::vector<int> palettes;
    for (ChooseColorButton* button : Grid().Buttons()) palettes.push_back(button->PaletteIndex);
    EXPECT_EQ(palettes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "eight of the nine fit";
    EXPECT_FALSE(engine::FindObjectOfType<CharacterCreatorMenu>()->NextButton->activeSelf());
}

TEST_F(CharacterCreatorTest, ABodyAndAColourChosenShowOnTheBackdropAndSurviveARestart) {
    OpenCreator({0, 0, 0, 0, 0});
    Body(Characters::Pig).ButtonPressed();
    EXPECT_EQ(Me().BodyNum, static_cast<int>(Characters::Pig));
    EXPECT_FLOAT_EQ(FigureScale(Body(Characters::Pig)), 1);
    EXPECT_FLOAT_EQ(FigureScale(Body(Characters::ZaptorVexa)), CharacterSelectButton::DeselectedScale);
    EXPECT_EQ(CharacterSelectNameSet::Instance->Name->text, "Pig");
    EXPECT_NE(Backdrop().Shown, Characters::Pig) << "the backdrop changes a moment later";
    Frames(3);
    EXPECT_EQ(Backdrop().Shown, Characters::Pig);
    Grid().Buttons()[5]->ButtonPressed();
    EXPECT_EQ(Me().Colour, 5);
    EXPECT_EQ(Backdrop().Figure->color, Refs::Ref->GetPalette(5).HighLightColour);

    engine::PlayerPrefs::Unload();  // as a new process finds the store
    Me() = {};
    LoadSavedOptions::LoadAppearance();
    EXPECT_EQ(Me().BodyNum, static_cast<int>(Characters::Pig));
    EXPECT_EQ(Me().Colour, 5);
}

TEST_F(CharacterCreatorTest, TheMysteryBodyAndTheCurrentBodyChangeNothing) {
    OpenCreator({2, 0, static_cast<int>(Characters::Sally), 0, 0});
    Mystery().ButtonPressed();
    Body(Characters::Sally).ButtonPressed();
    EXPECT_EQ(Me(), (PlayerAppearance{2, 0, static_cast<int>(Characters::Sally), 0, 0}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Constants::PPMyBody)) << "nothing was stored";
}

TEST_F(CharacterCreatorTest, ATypedCodeRebuildsTheCreatorWhichOffersPalettesZeroToSevenAgain) {
    OpenCreator({0, 0, 0, 0, 0});
    ChooseColorPaletter::GothCodeEntered();
    Frames(3);
    std::vector<int> palettes;
    for (ChooseColorButton* button : Grid().Buttons()) palettes.push_back(button->PaletteIndex);
    EXPECT_EQ(palettes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::CharacterCreator);
}

TEST_F(CharacterCreatorTest, TheOptionsRowCharacterOpensTheCreatorAndBackReturnsToOptions) {
    OpenCreator({0, 0, 0, 0, 0});
    GameStart::OpenMenu(Menus::Options);
    Frames(2);
    MenuDelegates::CharacterCreator();
    Frames(3);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::CharacterCreator);
    EXPECT_EQ(Bodies().size(), 7u);
    engine::FindObjectOfType<CharacterCreatorMenu>()->BackButtonPressed();
    Frames(2);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::Options);
}

TEST_F(CharacterCreatorTest, TappingTheBackdropCharacterSwapsBetweenTheTwoDefaultColours) {
    OpenCreator({4, 0, 0, 0, 0});
    engine::GameObject* bubble = engine::CreateGameObject("SpeechBubble");
    auto* tap = engine::CreateGameObject("Tap")->AddComponent<TapToChangeColor>();
    tap->SpeechBubble = bubble;
    Frames(1);
    tap->Tapped();
    EXPECT_EQ(Me().Colour, 1);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::PPMyColour), 1);
    tap->Tapped();
    EXPECT_EQ(Me().Colour, 0);
    EXPECT_EQ(MenuAnimationHandler::Instance->MyBeams.front()->MainBeam->material.GetColor("_Color1"),
              Refs::Ref->GetPalette(0).HighLightColour);
}

}  // namespace
}  // namespace apptest
