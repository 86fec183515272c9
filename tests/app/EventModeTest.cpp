// Event mode as the people at a show meet it: the hidden chord opens the chooser, a click takes
// new event mode into its wizard, and keys and pads walk the wizard into a local match with that
// many players; and what the two flags change elsewhere.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/UIEventSystem.h"
#include "frontend/event/EnterEventMode.h"
#include "frontend/event/EventModeChooser.h"
#include "frontend/event/EventModeLobby.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "input/InputManager.h"
#include "input/InputPad.h"
#include "maps/MapMenuItem.h"

namespace apptest {
namespace {

using engine::Input;
using engine::KeyCode;

class EventModeTest : public GameTest {
protected:
    EventModeTest() {
        savedScheme = Constants::LocalControlScheme;
        EventModeLobby::NumPlayers = 1;
        EventModeLobby::GameMode = EventGameMode::vsAI;
    }
    ~EventModeTest() override {
        Constants::DemoBuild = Constants::NewDemoBuild = false;
        Constants::LocalControlScheme = savedScheme;
        FrontEndServices::WhichMenuToGoto = Menus::StartMenu;
    }

    void OpenMainMenu() {
        GameStart::BeginInMenus(Menus::MainMenu);
        Frames(2);
    }
    void Chord() {
        Input::PressKey(KeyCode::LeftShift);
        Input::PressKey(KeyCode::LeftControl);
        Frames(1);
        Tap(KeyCode::O);
        Input::ReleaseKey(KeyCode::LeftShift);
        Input::ReleaseKey(KeyCode::LeftControl);
        Frames(1);
    }
    // A click on the chooser's button of that name.
    void Click(const std::string& name) {
        engine::GameObject* button = nullptr;
        for (engine::Button* each : engine::FindObjectsOfType<engine::Button>())
            if (each->gameObject()->name() == name) button = each->gameObject();
        ASSERT_TRUE(button) << name;
        const engine::Vector3 at = button->transform().position();
        Input::SetMousePosition({at.x, at.y});
        Frames(1);
        Input::PressMouseButton(0);
        Frames(1);
        Input::ReleaseMouseButton(0);
        Frames(2);
    }
    static std::string SelectedLabel() {
        const engine::GameObject* selected = engine::EventSystem::current()->currentSelectedGameObject();
        if (!selected) return "(nothing)";
        if (const auto* map = selected->GetComponent<MapMenuItem>()) return map->MapName->text;
        const auto* label = selected->GetComponentInChildren<engine::Text>();
        return label ? label->text : "(no label)";
    }
    void Choose(const std::string& label) {
        for (int i = 0; i < 8 && SelectedLabel() != label; ++i) Tap(KeyCode::DownArrow);
        ASSERT_EQ(SelectedLabel(), label);
        Tap(KeyCode::Return);
    }
    void OpenWizard() {
        OpenMainMenu();
        Chord();
        ASSERT_TRUE(EventModeChooser::Instance) << "the chord opened no chooser";
        Click("TestLobby");
        ASSERT_TRUE(EventModeLobby::Instance) << "the wizard is not open";
        Frames(2);  // the panel starts, then its first step
    }

    ControlSchemes savedScheme{};
};

TEST_F(EventModeTest, TheChordOpensAndClosesTheChooserAndItsButtonsSetTheFlags) {
    OpenMainMenu();
    Chord();
    ASSERT_TRUE(EventModeChooser::Instance);
    // The menu under it is hidden, so nothing of it shows through or takes the keys.
    engine::GameObject* menuRows = MenuSceneMan::Instance->Spawner->MenuParent.get();
    EXPECT_FALSE(menuRows->activeSelf());
    Chord();
    Frames(1);
    EXPECT_FALSE(EventModeChooser::Instance);
    EXPECT_TRUE(menuRows->activeSelf());
    EXPECT_TRUE(engine::FindObjectsOfType<EventModeChooser>().empty());

    const struct {
        const char* button;
        bool demo, newDemo;
    } rows[] = {{"Classic", true, false}, {"New", true, true}, {"Normal", false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        Chord();
        Click(row.button);
        EXPECT_FALSE(EventModeChooser::Instance);
        EXPECT_EQ(Constants::DemoBuild, row.demo);
        EXPECT_EQ(Constants::NewDemoBuild, row.newDemo);
        EXPECT_EQ(EnterEventMode::Instance->EventModeText->activeSelf(), row.demo);
    }
    // Switching off leaves the scheme that switching on chose.
    EXPECT_EQ(Constants::LocalControlScheme, ControlSchemes::NineButton);
}

// The chooser's buttons as every menu is worked: the arrows or a pad's d-pad go down them from the
// first, Return or the pad's action button presses; Escape closes it over the menu it opened on.
TEST_F(EventModeTest, TheChoosersButtonsAnswerTheKeysAndThePads) {
    OpenMainMenu();
    Chord();
    ASSERT_TRUE(EventModeChooser::Instance);
    EXPECT_EQ(SelectedLabel(), "Normal");
    Tap(KeyCode::Escape);
    EXPECT_FALSE(EventModeChooser::Instance);
    Frames(1);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::MainMenu) << "Escape left the menu too";
    EXPECT_TRUE(MenuSceneMan::Instance->Spawner->MenuParent->activeSelf());

    Chord();
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_FALSE(EventModeChooser::Instance);
    EXPECT_TRUE(Constants::DemoBuild);
    EXPECT_FALSE(Constants::NewDemoBuild);

    Input::ConnectPad(0, "pad");
    Chord();
    // A d-pad reports again only after the menus' repeat time.
    const auto padTap = [this](int button) {
        Input::SetPadButton(0, button, true);
        Frames(1);
        Input::SetPadButton(0, button, false);
        Frames(static_cast<int>(Constants::MenuMoveAgainTime * 60) + 2);
    };
    for (int i = 0; i < 3; ++i) padTap(PadLayout::DpadDown);
    EXPECT_EQ(SelectedLabel(), "Test event lobby");
    padTap(PadLayout::BottomFace);
    Frames(2);
    EXPECT_TRUE(Constants::NewDemoBuild);
    ASSERT_TRUE(EventModeLobby::Instance) << "the pad did not open the wizard";
}

TEST_F(EventModeTest, OnePersonPassesTheOtherStepsAndMeetsTheOpponentChooser) {
    OpenWizard();
    EXPECT_EQ(EventModeLobby::Instance->Title->text, "How many people want to play?");
    EXPECT_FALSE(EventModeLobby::Instance->BackButton->activeSelf());
    Choose("1");
    Frames(2);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::ChooseAI);
}

TEST_F(EventModeTest, BackAlwaysReturnsToTheFirstStep) {
    for (int pad = 0; pad < 2; ++pad) Input::ConnectPad(pad, "pad");
    OpenWizard();
    Choose("4");
    Frames(1);
    EXPECT_EQ(EventModeLobby::Instance->Title->text, "Which GameMode?");
    ASSERT_TRUE(EventModeLobby::Instance->BackButton->activeSelf());
    Click("BackButton");
    EXPECT_EQ(EventModeLobby::Instance->currentbit, 0);
    EXPECT_EQ(EventModeLobby::Instance->Title->text, "How many people want to play?");
}

struct Walk {
    int people;
    int pads;                 // gamepads plugged in beside the two keyboard sets
    const char* mode;         // the game-mode button pressed, or none when not asked
    const char* map;          // the map entry chosen; none when the list has only one
    DefaultMapType mapType;
};

class EventWizardWalk : public EventModeTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(EventWizardWalk, LaunchesALocalMatchWithThatManyPlayersOnTheChosenMap) {
    const Walk walk = GetParam();
    for (int pad = 0; pad < walk.pads; ++pad) Input::ConnectPad(pad, "pad " + std::to_string(pad));
    OpenWizard();
    Choose(std::to_string(walk.people));
    Frames(1);
    if (walk.mode) Choose(walk.mode);
    Frames(1);
    if (walk.map) {
        ASSERT_EQ(EventModeLobby::Instance->Title->text, "Which Map?");
        Choose(walk.map);
    }
    for (int i = 0; i < 4 && !ArenaRefs::Instance; ++i) Frames(1);
    ASSERT_TRUE(ArenaRefs::Instance) << "no arena was loaded";
    Frames(1);
    OldMatch& match = Match();
    EXPECT_EQ(match.MatchType, SpecialMatchType::Local);
    EXPECT_EQ(static_cast<int>(match.Players.size()), walk.people);
    EXPECT_EQ(match.Map->MapType, walk.mapType);
    int spawned = 0;
    for (const auto& info : match.Players)
        if (Refs::Ref->GetPlayer<Player>(info->PlayerNum)) ++spawned;
    EXPECT_EQ(spawned, walk.people);
}

INSTANTIATE_TEST_SUITE_P(People, EventWizardWalk,
                         ::testing::Values(Walk{2, 0, nullptr, "Energy Cube", DefaultMapType::Custom},
                                           Walk{3, 1, nullptr, nullptr, DefaultMapType::Custom},
                                           Walk{4, 2, "Teams", "Sidewar", DefaultMapType::ArenaSidewar},
                                           Walk{4, 2, "Free for all", nullptr, DefaultMapType::Custom},
                                           Walk{6, 4, "Teams", "Map 3E", DefaultMapType::Custom}));

}  // namespace
}  // namespace apptest
