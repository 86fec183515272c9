// The presentation pieces as a player sees them, kept as pictures beside this file's folder
// (tests/app/pictures). A picture changed on purpose is made again by running the test with
// BEAMFIELD_WRITE_PICTURES=1, then looked at before it is kept.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "WorldPicture.h"
#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "arena/art/Shake.h"
#include "arena/art/VFX.h"
#include "core/Prefabs.h"
#include "core/services/AIPersonalities.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "frontend/character/CharacterCreator.h"
#include "frontend/options/LoadSavedOptions.h"
#include "frontend/world/Portal.h"
#include "match/NewKruvWinLose.h"
#include "match/StepOnDo.h"
#include "match/WinLoseMenuHandler.h"
#include "match/TrailerCaptions.h"
#include "online/ExitSearch.h"
#include "support/PictureCompare.h"

namespace apptest {
namespace {

using namespace picturetest;

class PresentationPicturesTest : public GameTest {
protected:
    PresentationPicturesTest() { LoadSavedOptions::loaded = false; }
    ~PresentationPicturesTest() override {
        LoadSavedOptions::loaded = false;
        for (const std::string& path : drawn) std::filesystem::remove(path);
    }

    // Draws the world as it stands and compares it with the kept picture of that name.
    void ExpectPicture(const std::string& name) { ExpectWorldPicture(world, name, drawn); }

    // The arena of a new match, at the first frame of its count-in.
    void ArriveInMatch(bool againstComputer) {
        GameMaster* gm = GameStart::Begin();
        ASSERT_TRUE(gm);
        if (againstComputer) {
            gm->StartAIMatch(AIPersonas::Vedeviz);
        } else {
            std::string error;
            const auto choice = MapChoice::Named("Arena", error);
            ASSERT_TRUE(choice) << error;
            choice->Launch(*gm, false);
        }
        PlayUntilNewArena();
    }
    // The player's record takes these looks, and the character its colours.
    void Dress(int num, const std::string& name, Characters body, int colour) {
        P(num).Pinfo->Name = name;
        P(num).Pinfo->Appearance.BodyNum = static_cast<int>(body);
        P(num).Pinfo->Appearance.Colour = colour;
        P(num).SetColour();
    }
    // The count-in's versus screen made again for the players as they now are.
    void ShowVersusAgain() {
        if (engine::GameObject* shown = ThreeTwoOneGo::Instance->MatchFoundOb.get()) engine::Destroy(shown);
        ThreeTwoOneGo::Instance->MatchFoundOb = engine::Instantiate(Prefabs().Versus);
        Frames(2);
    }

    std::vector<std::string> drawn;
};

TEST_F(PresentationPicturesTest, TheVersusScreenOfTwoPeople) {
    ArriveInMatch(false);
    Dress(1, "Ada", Characters::Sally, 0);
    Dress(2, "Bo", Characters::KingDog, 1);
    ShowVersusAgain();
    ExpectPicture("versus-people");
}

TEST_F(PresentationPicturesTest, TheVersusScreenAgainstTheComputer) {
    ArriveInMatch(true);
    Dress(1, "Cy", Characters::Pig, 4);
    ShowVersusAgain();
    ExpectPicture("versus-computer");
}

TEST_F(PresentationPicturesTest, TheCharacterCreatorWithABodyAndColourChosen) {
    GameStart::BeginInMenus(Menus::CharacterCreator);
    Frames(1);
    Refs::Ref->LocalAppearance = {3, 0, static_cast<int>(Characters::RoboTron), 0, 0};
    GameStart::OpenMenu(Menus::CharacterCreator);
    Frames(3);
    for (CharacterSelectButton* button : engine::FindObjectsOfType<CharacterSelectButton>())
        if (button->NonMysteryCharacter && button->WhichOne == Characters::Ninjama) button->ButtonPressed();
    engine::FindObjectOfType<ChooseColorPaletter>()->Buttons()[6]->ButtonPressed();
    Frames(30);
    ExpectPicture("character-creator");
}

TEST_F(PresentationPicturesTest, TheMenuBackdropWithItsBeams) {
    GameStart::BeginInMenus(Menus::MainMenu);
    Frames(1);
    GameStart::OpenMenu(Menus::MainMenu);
    Frames(60);
    ExpectPicture("menu-backdrop");
}

TEST_F(PresentationPicturesTest, RingsAndTheCameraTremblesColourSplit) {
    ArriveInMatch(false);
    for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) world.RunFrame();
    VFX& vfx = *Refs::Ref->_VFX;
    vfx.Ringu(CellOf(1).ToVec3(0), 1);
    vfx.MultiRingu(CellOf(2).ToVec3(0), 2, 3, 0.12f);
    vfx.Ringu({8, 5, 0}, 99);  // nobody's: the plain ring without its line
    Shake::TrembleCamera();
    Frames(16);
    ExpectPicture("effects-rings-split");
}

TEST_F(PresentationPicturesTest, TheArenasExclusionZonesOutlinedRoundTheirWholeVolumes) {
    Begin();
    Frames(30);
    ExpectPicture("zone-outlines");
}

// The bank's holes fly apart when its base is destroyed and stay lying where they landed.
TEST_F(PresentationPicturesTest, BurstHolesLieWhereTheyLandedAfterABaseExplodes) {
    Begin();
    Frames(60 * 4);  // the banks fill
    Infrastructure* base = BaseManager::Instance->GetABaseOfThisTeam(P(2).PlayerTeamNum());
    ASSERT_NE(base, nullptr);
    base->TakeDamage(base->HP + 1);
    Frames(60 * 5);  // the slow motion, then the longest flight and the balls' fade
    // The round is over: its screens are taken away so that the arena shows.
    engine::Destroy(NewKruvWinLose::Instance->gameObject());
    engine::Destroy(WinLoseMenuHandler::Instance->gameObject());
    if (MenuSpawner* menu = OpenArenaMenu())
        for (const auto& row : menu->CurrentMenu)
            if (row) row->gameObject()->SetActive(false);
    Frames(1);
    ExpectPicture("burst-holes");
}

TEST_F(PresentationPicturesTest, ThreeFramesOfATween) {
    ArriveInMatch(false);
    for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) world.RunFrame();
    const engine::Vector3 centre = engine::Camera::main()->transform().position();
    engine::GameObject* badge = engine::CreateGameObject("Badge");
    badge->transform().SetPosition({centre.x, centre.y, 0});
    auto* sprite = badge->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "Square";
    sprite->sortingLayerName = "ultraontop";
    auto* grow = badge->AddComponent<engine::TweenScale>();
    grow->Magnitude = 2;
    auto* turn = badge->AddComponent<engine::TweenRotate>();
    turn->Rotation = {0, 0, 90};
    auto* shade = badge->AddComponent<engine::TweenColor>();
    shade->Sprite = sprite;
    shade->ColorSequence = engine::Gradient::Between(engine::Color(1, 0.9f, 0.2f, 1), engine::Color(0.2f, 0.5f, 1, 1));
    Frames(1);
    for (engine::Tween* tween : std::vector<engine::Tween*>{grow, turn, shade}) tween->Begin(nullptr);
    for (int step = 0; step < 3; ++step) {
        ExpectPicture("tween-" + std::to_string(step));
        Frames(9);
    }
}

TEST_F(PresentationPicturesTest, TheTrailersBigBeamStrikingUnderItsFirstCaption) {
    TrailerVideoCaptionsMaker::iter = 0;
    GameStart::BeginInMenus(Menus::MainMenu);
    Frames(1);
    engine::Input::PressKey(engine::KeyCode::LeftShift);
    Tap(engine::KeyCode::T);
    engine::Input::ReleaseKey(engine::KeyCode::LeftShift);
    Frames(60 * 4);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), TrailerVideoCaptionsMaker::SceneName);
    ExpectPicture("trailer-caption");
    TrailerVideoCaptionsMaker::iter = 0;
}

// The tiles of a kind are switched off first, so that the player stays on one for the picture.
template <class Owner>
void HoldStill() {
    for (Owner* owner : engine::FindObjectsOfType<Owner>())
        if (auto* tile = owner->template GetComponent<StepOnDo>()) tile->SetEnabled(false);
}

TEST_F(PresentationPicturesTest, TheHubWithThePlayerOnAColourTileAVolumeTileAndADoorway) {
    Begin("hub");
    WalkPath("WDDDDDDDD");
    Frames(20);
    ExpectPicture("hub-colour-tile");
    WalkPath("SSS");
    Frames(20);
    ExpectPicture("hub-volume-tile");
    HoldStill<Doorway>();
    WalkPath("WWWWWAW");
    Frames(20);
    ExpectPicture("hub-doorway");
}

TEST_F(PresentationPicturesTest, ThePracticeArenaWithThePlayerOnItsExitTile) {
    Begin("practice");
    HoldStill<ExitSearch>();
    WalkPath("SSSSSAA");
    Frames(20);
    ExpectPicture("practice-exit-tile");
}

}  // namespace
}  // namespace apptest
