/*
 * Plays the menu scene headless with key taps and pointer events, then checks the current menu,
 * its rows and what reached the mixer, the key tables or the stored preferences. Tests mostly open
 * the main menu through OpenMenus and go on by label with Choose, or jump straight to a panel with
 * GotoMenu. Language, tutorial progress, the loaded flags, the control scheme and the key binds
 * are statics that outlive a scene, so tests set them before the menus open and put them back. A
 * restart is imitated by unloading the preferences, clearing the loaded flags and loading the menu
 * scene again.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "engine/SceneManager.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuTree.h"
#include "frontend/options/LoadSavedOptions.h"
#include "frontend/music/InterfaceSounds.h"
#include "frontend/options/MenuVolControl.h"
#include "frontend/music/MenuLoop.h"
#include "frontend/music/MusicPlayer.h"
#include "match/GameMaster.h"
#include "tutorial/HybridTutorial.h"
#include "tutorial/ProperTutorialMan.h"
#include "tutorial/TuteDemoController.h"
#include "input/KeyBinds.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "input/tweak/KeyBindsPage.h"
#include "input/tweak/TweakControls.h"

namespace apptest {
namespace {

using engine::KeyCode;

class MenusTest : public GameTest {
protected:
    // A test can leave these statics changed, so they are set before each test as well as after.
    // The tutorial counts as not done, which keeps the Play row out of the main menu.
    MenusTest() {
        Constants::Language = Languages::English;
        Constants::TutorialDone = false;
        // With both flags down, the next opening of the menus reads the stored options and key
        // binds again instead of taking them as already loaded.
        LoadSavedOptions::loaded = false;
        SaveAndLoadControlPrefs::loaded = false;
        // 0 dB is the top step of the music row, the point from which the volume test counts its
        // steps down.
        engine::AudioMixer::Main().SetFloat(Constants::PPMusicVolume, 0);
    }
    // WhichMenuToGoto has to go back too: a fresh start moves it on to the main menu by itself,
    // and OpenMenus sets it as well.
    ~MenusTest() override {
        Constants::Language = Languages::English;
        Constants::TutorialDone = false;
        FrontEndServices::WhichMenuToGoto = Menus::StartMenu;
        engine::AudioMixer::Main().SetFloat(Constants::PPMusicVolume, 0);
    }

    // The menu scene as the game starts it, on the main menu.
    void OpenMenus() {
        FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
        GameStart::BeginInMenus(Menus::MainMenu);
        Frames(2);
    }
    // Goes through Instance on each call, so after the menu scene loads again it gives the new
    // scene's spawner.
    MenuSpawner& Spawner() { return *MenuSceneMan::Instance->Spawner; }
    std::vector<std::string> Rows() { return RowsOf(Spawner()); }
    Menus Current() { return MenuSceneMan::GetCurrentMenu(); }
    // Moves the selection to the row with that label and activates it with the action key.
    void Choose(const std::string& label) {
        // Rows returns a new vector, so one copy is kept for both the search and the index taken
        // from it. Down alone reaches any row because the selection wraps: from row 1 of 2, one
        // tap lands on row 0. The label must match whole, including the mark on the language in
        // use. A missing label ends only this helper; the calling test goes on.
        const std::vector<std::string> rows = Rows();
        const auto at = std::find(rows.begin(), rows.end(), label);
        ASSERT_NE(at, rows.end()) << label << " is not a row";
        while (Spawner().CurrentOption != at - rows.begin()) Tap(KeyCode::DownArrow);
        Tap(KeyCode::Return);
    }
};

TEST_F(MenusTest, AFreshStartPlaysTheStartSequenceThenStartLeadsToTheMainMenuWithTutorialAndOptions) {
    GameStart::BeginInMenus();
    Frames(2);
    EXPECT_EQ(Current(), Menus::StartMenu);
    EXPECT_TRUE(Rows().empty()) << "the start menu waits for the intro";
    // 180 frames are enough for the intro to end and the Start row to appear.
    Frames(3 * 60);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Start"});
    EXPECT_EQ(FrontEndServices::WhichMenuToGoto, Menus::MainMenu) << "later returns open the main menu";
    Choose("Start");
    EXPECT_EQ(Current(), Menus::MainMenu);
    // No Play row here, as the tutorial is not done; the test with a stored tutorial flag sees
    // Play first.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Tutorial", "Options"}));
}

TEST_F(MenusTest, SelectionWrapsBothWaysAndTheExitMenuSkipsItsTitle) {
    OpenMenus();
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Spawner().CurrentOption, 1) << "up from the first row wraps to the last";
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Spawner().CurrentOption, 0);
    // Escape on the main menu asks whether to leave the game instead of going back.
    Tap(KeyCode::Escape);
    ASSERT_EQ(Current(), Menus::ExitGame);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Yes", "No"})) << "the title is not selectable";
    Choose("No");
    EXPECT_EQ(Current(), Menus::MainMenu);
}

TEST_F(MenusTest, ThePointerSelectsTheRowItIsOverAndAClickActivatesIt) {
    OpenMenus();
    // Row 1 is Options, since the rows are Tutorial and Options. Its transform position serves
    // directly as the pointer position.
    const MyMenuItem& options = *Spawner().CurrentMenu[1];
    const engine::Vector3 at = options.transform().position();
    engine::Input::SetMousePosition({at.x, at.y});
    // The pointer rests for a frame before the button goes down, so the selection seen here comes
    // from hovering and not from the click.
    Frames(1);
    EXPECT_EQ(Spawner().CurrentOption, 1);
    engine::Input::PressMouseButton(0);
    Frames(1);
    engine::Input::ReleaseMouseButton(0);
    Frames(2);
    EXPECT_EQ(Current(), Menus::Options);
}

TEST_F(MenusTest, EscapeFromEveryMenuOfTheTreeLeadsToItsBackTarget) {
    OpenMenus();
    for (const MenuTreeEntry& entry : MenuTree::All()) {
        // Passing through the options menu sets the back target anew on each turn. Without it, an
        // entry that has no target of its own would inherit the one left by the entry before it.
        MenuSceneMan::GotoMenu(Menus::Options, false);
        MenuSceneMan::GotoMenu(entry.menu, true);
        // Menus without a back target of their own keep the options menu's; the lobby handles
        // Escape itself, leaving the lobby for the main menu.
        const Menus expected = entry.menu == Menus::Lobby ? Menus::MainMenu : entry.back.value_or(Menus::MainMenu);
        Tap(KeyCode::Escape);
        EXPECT_EQ(Current(), expected) << entry.name;
    }
}

TEST_F(MenusTest, AnOutOfDateClientMeetsTheUpdateNoticeAndItsBackButton) {
    GameStart::BeginInMenus(Menus::OldVersionNoOnline);
    Frames(1);
    GameStart::OpenMenu(Menus::OldVersionNoOnline);
    Frames(2);
    // The notice is searched for among all the texts in the scene. The title must match whole, the
    // explanation only by its beginning.
    std::vector<std::string> shown;
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) shown.push_back(text->text);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "New version available!"), shown.end());
    EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                           [](const std::string& text) { return text.starts_with("Sorry but this version"); }),
              shown.end());
    Tap(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(Current(), Menus::PlayMenu) << "Back is selected first and leads to the play menu";
}

TEST_F(MenusTest, AVolumeRowStepsTheMixerByTwentySixthsOfTwentyDecibelsAndStoresEachStep) {
    OpenMenus();
    Choose("Options");
    Choose("Audio");
    Tap(KeyCode::DownArrow);  // the music row
    Tap(KeyCode::LeftArrow);
    float level = 0;
    engine::AudioMixer::Main().GetFloat(Constants::PPMusicVolume, level);
    // Step n of 6 gives -20 + 20 * n / 6 dB. From step 6 at 0 dB, one tap left is step 5, about
    // -3.33 dB.
    EXPECT_FLOAT_EQ(level, -20 + 20 * 5 / 6.0f);
    // Five taps bring step 5 down to 0 and the sixth must stay there. Step 0 leaves the formula,
    // which would give -20, and mutes at -80.
    for (int i = 0; i < 6; ++i) Tap(KeyCode::LeftArrow);
    engine::AudioMixer::Main().GetFloat(Constants::PPMusicVolume, level);
    EXPECT_FLOAT_EQ(level, -80) << "step 0 is silence";
    Tap(KeyCode::RightArrow);
    // Unloading first means the value read next has to come from storage, not from memory. One tap
    // right from silence is step 1, about -16.67 dB.
    engine::PlayerPrefs::Unload();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(Constants::PPMusicVolume), -20 + 20 / 6.0f) << "stored at once";
}

TEST_F(MenusTest, ChoosingALanguageRelabelsTheMenuAtOnceAndSurvivesARestart) {
    OpenMenus();
    Choose("Options");
    Choose("Language");
    Choose("français");
    EXPECT_EQ(Current(), Menus::Language);
    // The last row is the back row, now in French although the menu was never left.
    EXPECT_EQ(Rows().back(), "Retour");
    engine::PlayerPrefs::Unload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::PPLanguage), static_cast<int>(Languages::French));

    // With the language static back on English and the flag down, only the stored preference can
    // bring French back.
    Constants::Language = Languages::English;
    LoadSavedOptions::loaded = false;
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
    Frames(2);
    EXPECT_EQ(Constants::Language, Languages::French);
    // The fallback goes label by label: the back row of the language menu has a French word, these
    // two rows have none.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Tutorial", "Options"})) << "no French text: English shows";
}

TEST_F(MenusTest, AHandEditedLanguageOutOfRangeKeepsEnglishAndTheGoodKeys) {
    // 42 is no value of Languages. Both keys are stored before the menus open, because that is
    // when they are read; the Play row then proves that the bad language did not stop the tutorial
    // flag from loading.
    engine::PlayerPrefs::SetInt(Constants::PPLanguage, 42);
    engine::PlayerPrefs::SetInt(Constants::PPTutorialDone, 1);
    OpenMenus();
    EXPECT_EQ(Constants::Language, Languages::English);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Play", "Tutorial", "Options"}));
}

TEST_F(MenusTest, ARebindInTheControlsMenuActsAtOnceAndSurvivesARestart) {
    OpenMenus();
    MenuSceneMan::GotoMenu(Menus::KeyBinds, true);
    Frames(2);
    // Five controls for each of two inputs make ten rows.
    EXPECT_EQ(engine::FindObjectsOfType<ChangeControlButton>().size(), 10u) << "five controls per input";
    Tap(KeyCode::DownArrow);  // from the tabs to input 1's Up
    Tap(KeyCode::Return);
    ASSERT_TRUE(ChangeKeyBinds::AnyWaiting()) << "the row waits for a key";
    // The waiting row must take this Escape itself. If it reached the menu as well, the panel
    // would close and the next Return would land elsewhere.
    Tap(KeyCode::Escape);
    EXPECT_EQ(Current(), Menus::KeyBinds) << "Escape only gives up the wait";
    Tap(KeyCode::Return);
    Tap(KeyCode::E);
    EXPECT_EQ(KeyBindTables::BoundKey(1, BoundControls::Up), KeyCode::E);
    Frames(2);
    EXPECT_EQ(engine::FindObjectsOfType<ChangeControlButton>()[0]->CurrentUsedKey->text, "E");

    // A restart: the menu closes, the live binds start from the factory's again.
    Tap(KeyCode::Escape);
    // Live binds and loaded flags are both reset, so E can return only through the stored
    // preferences.
    KeyBindTables::ResetKeyBinds();
    SaveAndLoadControlPrefs::loaded = false;
    LoadSavedOptions::loaded = false;
    engine::PlayerPrefs::Unload();
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
    Frames(2);
    EXPECT_EQ(KeyBindTables::BoundKey(1, BoundControls::Up), KeyCode::E);
    // The live table outlasts the test, and later tests expect the factory keys.
    KeyBindTables::ResetKeyBinds();
}

TEST_F(MenusTest, TheLanguageMenuOpensOnTheLanguageInUseAndMarksIt) {
    // Nothing is stored for the language in this test, so loading the options leaves Spanish in
    // place and the labels below are the Spanish ones.
    Constants::Language = Languages::Spanish;
    OpenMenus();
    Choose("Opciones");
    Choose("Idioma");
    const std::string mark = MenuSpawner::CurrentLanguageMark;
    EXPECT_EQ(Rows(), (std::vector<std::string>{"English", "Español" + mark, "Português", "français", "Volver"}));
    EXPECT_EQ(Spawner().CurrentOption, 1) << "the language in use holds the selection";
    // Two taps down go from row 1, Español, to row 3, français.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(Constants::Language, Languages::French);
    // The mark moves to the new language, and the Portuguese and back rows are worded anew, so the
    // rows were rebuilt and not just marked.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"English", "Español", "Portugais", "français" + mark, "Retour"}));
    EXPECT_EQ(Spawner().CurrentOption, 3) << "the rebuilt menu stays on the language just chosen";
}

TEST_F(MenusTest, InSpanishTheMenusTheExitQuestionAndTheControlsMenuAreSpanish) {
    Constants::Language = Languages::Spanish;
    OpenMenus();
    ASSERT_TRUE(MenuSceneMan::Instance->DiscordButton);
    EXPECT_EQ(MenuSceneMan::Instance->DiscordButton->GetComponentInChildren<engine::Text>()->text, "Comunidad");
    Tap(KeyCode::Escape);
    ASSERT_EQ(Current(), Menus::ExitGame);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Sí", "No"}));
    bool asked = false;
    // The title is not selectable and so is missing from Rows; it is found among the menu items
    // themselves, some of which may have no text.
    for (const MyMenuItem* row : engine::FindObjectsOfType<MyMenuItem>()) asked |= row->Text && row->Text->text == "¿Salir del juego?";
    EXPECT_TRUE(asked) << "the exit question's title";
    Choose("No");
    Choose("Opciones");
    const std::vector<std::string> options = Rows();
    EXPECT_NE(std::find(options.begin(), options.end(), "Personaje"), options.end());
    // Set before the panel opens, since the scheme decides which controls are listed; this one
    // includes the turning control looked for below.
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    MenuSceneMan::GotoMenu(Menus::KeyBinds, true);
    Frames(2);
    std::vector<std::string> controls;
    for (const ChangeControlButton* row : engine::FindObjectsOfType<ChangeControlButton>())
        if (row->inputnum == 1) controls.push_back(row->ControlText->text);
    EXPECT_NE(std::find(controls.begin(), controls.end(), "Girar Arriba"), controls.end());
    // Two taps right pass from the key-bind tab over the scheme tab to the tuning tab.
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);  // the tuning tab
    // The tuning rows are made when the tab opens, so they get a frame before they are looked for.
    Frames(1);
    std::vector<std::string> titles;
    for (const TweakControls* row : engine::FindObjectsOfType<TweakControls>()) titles.push_back(row->Title->text);
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Tiempo de movimiento"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Usar mandos"), titles.end());
    // The scheme is a static too, so the default is put back for the tests that follow.
    Constants::LocalControlScheme = DecideDefaultControlScheme::GetDefaultControlScheme();
}

TEST_F(MenusTest, PlayerTwosKeysAreReboundFromTheMenusByKeysAndByThePointer) {
    OpenMenus();
    MenuSceneMan::GotoMenu(Menus::KeyBinds, true);
    Frames(2);
    Tap(KeyCode::DownArrow);   // input 1's Up
    Tap(KeyCode::RightArrow);  // input 2's Up
    Tap(KeyCode::Return);
    ASSERT_TRUE(ChangeKeyBinds::AnyWaiting());
    Tap(KeyCode::K);
    EXPECT_EQ(KeyBindTables::BoundKey(2, BoundControls::Up), KeyCode::K);
    // Input 1 keeps its factory key: a rebind touches one input's table only.
    EXPECT_EQ(KeyBindTables::BoundKey(1, BoundControls::Up), KeyCode::W);
    Frames(2);
    // A click on input 2's Action row, then the key.
    for (const ChangeControlButton* row : engine::FindObjectsOfType<ChangeControlButton>()) {
        // Passes over the other rows, leaving the pointer in the middle of the one row wanted.
        if (row->inputnum != 2 || row->control != BoundControls::Action) continue;
        engine::Input::SetMousePosition(row->GetComponentInChildren<engine::UIRect>()->screenRect().center());
    }
    engine::Input::PressMouseButton(0);
    Frames(1);
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    ASSERT_TRUE(ChangeKeyBinds::AnyWaiting());
    Tap(KeyCode::Space);
    EXPECT_EQ(KeyBindTables::BoundKey(2, BoundControls::Action), KeyCode::Space);
    KeyBindTables::ResetKeyBinds();
}

TEST_F(MenusTest, TheKeyBindListShowsTheControlsOfTheScheme) {
    OpenMenus();
    const std::pair<ControlSchemes, std::size_t> cases[] = {
        {ControlSchemes::SixButton, 6}, {ControlSchemes::NineButton, 9}, {ControlSchemes::EightButton, 8}, {ControlSchemes::Analog, 5}};
    // Each row count is doubled for the two inputs, so six buttons give 12 rows. The panel is
    // opened again after each change of scheme to list the new controls.
    for (const auto& [scheme, rows] : cases) {
        Constants::LocalControlScheme = scheme;
        MenuSceneMan::GotoMenu(Menus::KeyBinds, true);
        Frames(2);
        EXPECT_EQ(engine::FindObjectsOfType<ChangeControlButton>().size(), 2 * rows) << static_cast<int>(scheme);
    }
    Constants::LocalControlScheme = DecideDefaultControlScheme::GetDefaultControlScheme();
}

TEST_F(MenusTest, APanelsControlsBeepWhenSelectedAndDingWhenWorkedAlsoThoseItMakesLater) {
    OpenMenus();
    MenuSceneMan::GotoMenu(Menus::KeyBinds, true);
    Frames(2);
    engine::AudioSource& beep = *Spawner().SelectSFX;
    engine::AudioSource& ding = *Spawner().ActivateSFX;
    // Silences whatever opening the panel played, so a sound heard later comes from the taps
    // below.
    beep.Stop();
    ding.Stop();
    Tap(KeyCode::RightArrow);  // the key-bind tab to the scheme tab
    EXPECT_TRUE(beep.isPlaying()) << "moving the selection beeps";
    EXPECT_FALSE(ding.isPlaying());
    // The beep is stopped again, while the ding has not sounded yet and can only come from the
    // Return that follows.
    beep.Stop();
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);  // opens the tuning tab, whose rows are made now
    EXPECT_TRUE(ding.isPlaying()) << "pressing a button dings";
    Frames(1);
    for (const TweakControls* row : engine::FindObjectsOfType<TweakControls>())
        EXPECT_TRUE(row->gameObject()->GetComponentInChildren<NUIbeep>()) << "a row made later beeps too";
    // The loop above would pass without checking anything if no row had been made.
    EXPECT_FALSE(engine::FindObjectsOfType<TweakControls>().empty());
}

TEST_F(MenusTest, TheMenusRunAtFullSpeedWhateverSlowedTheGameBefore) {
    // Time scale is global and survives a scene load, so a slowed match would otherwise slow the
    // menus.
    engine::Time::timeScale = 0.3f;
    OpenMenus();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(MenusTest, TheTutorialRowStartsTheTutorialAndComingBackToTheMenusEndsIt) {
    OpenMenus();
    Choose("Tutorial");
    Frames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_Arena);
    // Either start is accepted: the intro replay or the missions with their maps.
    ASSERT_TRUE(ProperTutorialMan::TuteMaps || GameMaster::Current()->_Match->TuteDemo);
    // Opening the menus from the arena must clear the tutorial's statics, or the next tutorial
    // would begin with old maps, music and mission number.
    OpenMenus();
    EXPECT_FALSE(ProperTutorialMan::TuteMaps);
    EXPECT_FALSE(ProperTutorialMan::Music);
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 0);
}

TEST_F(MenusTest, TheMenuMusicPlaysOnThroughTheIntroReplayAndStopsAtTheMissions) {
    // Play positions move on as with sound.
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    OpenMenus();
    // A handle turns false once its object is destroyed, which lets the test follow this one
    // object across scene changes.
    const engine::Handle<MenuLoop> music = MenuSceneMan::Instance->Music;
    ASSERT_TRUE(music && music->MenuIntro->isPlaying());
    Choose("Tutorial");
    // Taken before the arena has loaded: a later position above it shows that the music ran on,
    // where a restart would fall back towards zero.
    const float before = music->MenuIntro->time();
    Frames(3);
    ASSERT_TRUE(GameMaster::Current()->_Match->TuteDemo);
    ASSERT_TRUE(TuteDemoController::Instance);
    // The same music, carried over, not restarted, and part of the replay's arena now.
    ASSERT_TRUE(music) << "the menu music went with the menu scene";
    EXPECT_TRUE(music->MenuIntro->isPlaying());
    EXPECT_GT(music->MenuIntro->time(), before);
    EXPECT_EQ(music->transform().parent(), &TuteDemoController::Instance->transform());
    EXPECT_FALSE(MusicPlayer::Instance && MusicPlayer::Instance->Musak->isPlaying()) << "two musics at once";
    // 720 frames outlast the intro, so the looping source must have taken over by then.
    Frames(60 * 12);
    EXPECT_TRUE(music->MatchAll->isPlaying()) << "the intro ran on into its loop";

    // Ends the replay and lets the missions begin. Their arena brings its own music, so the menu
    // music and the static that held it must both be gone.
    TuteDemoController::Instance->HandOver();
    PlayUntilNewArena();
    EXPECT_TRUE(GameMaster::Current()->_Match->ProperTutorial);
    EXPECT_FALSE(music);
    EXPECT_FALSE(HybridTutorial::MenuMusic);
    ASSERT_TRUE(ProperTutorialMan::Music);
    EXPECT_TRUE(ProperTutorialMan::Music->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(MenusTest, AKeptMenuMusicThatNoReplayTookGoesWhenTheMenusComeBack) {
    OpenMenus();
    // Keeps the music the way a start of the tutorial does, but with no replay to take it over.
    HybridTutorial::MenuMusic = FrontEnd().KeepMenuMusic();
    ASSERT_TRUE(HybridTutorial::MenuMusic);
    // A second handle to the same object, because the static may be cleared or replaced and would
    // then say nothing about the old music.
    const engine::Handle<engine::GameObject> kept = HybridTutorial::MenuMusic;
    OpenMenus();
    EXPECT_FALSE(kept) << "two menu musics would play";
    EXPECT_TRUE(MenuSceneMan::Instance->Music->MenuIntro->isPlaying());
}

}  // namespace
}  // namespace apptest
