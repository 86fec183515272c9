// The text-row builders of the menu tree: which rows each menu has, in which slots, and the
// action each runs.

#include "core/Constants.h"
#include "core/services/OnlineServices.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/menus/MenuTemplates.h"
#include "frontend/music/MenuLoop.h"
#include "match/GameMaster.h"
#include "match/SpecialMatchType.h"

namespace {

const std::string& Txt(RandomStrings key) {
    return Constants::GetRandomString(key);
}

// The current match, when the launcher holds one.
const OldMatch* CurrentMatch() {
    const GameMaster* gm = GameMaster::Current();
    return gm ? gm->_Match.get() : nullptr;
}

// False for every type when there is no match, so callers need no null test.
bool CurrentMatchIs(SpecialMatchType type) {
    const OldMatch* match = CurrentMatch();
    return match && match->MatchType == type;
}

}  // namespace

void MenuSpawner::SpawnStartMenu() {
    // The function is handed over as a pointer and runs when the row is activated, not while the
    // menu is built. Slots count from 0.
    SpawnMenuItem(Txt(RandomStrings::Start), MenuDelegates::GotoMainMenu, 0);
}

void MenuSpawner::SpawnmainMenu() {
    // The extras and the back target belong to the scene object; without one the rows are still
    // spawned.
    if (MenuSceneMan* scene = MenuSceneMan::Instance.get()) {
        scene->ShowMainMenuExtras();
        // Going back from the main menu leads to the exit question. It is set ahead of the
        // tutorial check so that both forms of the main menu get it.
        scene->BackMenu = Menus::ExitGame;
    }
    // Until the tutorial is done there is no Play row, and the other two move up a slot: Tutorial
    // to 0 and Options to 1.
    if (!Constants::TutorialDone) return SpawnTuteOnlyMain();
    SpawnMenuItem(Txt(RandomStrings::Play), MenuDelegates::Play, 0);
    SpawnMenuItem(Txt(RandomStrings::Tutorial), MenuDelegates::Tutorial, 1);
    SpawnMenuItem(Txt(RandomStrings::Options), MenuDelegates::Options, 2);
}

void MenuSpawner::SpawnTuteOnlyMain() {
    SpawnMenuItem(Txt(RandomStrings::Tutorial), MenuDelegates::Tutorial, 0);
    SpawnMenuItem(Txt(RandomStrings::Options), MenuDelegates::Options, 1);
}

void MenuSpawner::SpawnPlayMenuAndroid() {
    SpawnMenuItem(Txt(RandomStrings::Online), MenuDelegates::Online, 0);
    SpawnMenuItem(Txt(RandomStrings::VSAI), MenuDelegates::ChooseAI, 1);
    // Back rows name their destination outright instead of asking the scene for the previous menu,
    // so moving a menu within the tree means changing its Back row too.
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::GotoMainMenu, 2);
}

void MenuSpawner::SpawnOnlineMenu() {
    SpawnMenuItem(Txt(RandomStrings::QuickMatch), MenuDelegates::QuickMatch, 0);
    SpawnMenuItem(Txt(RandomStrings::Join), MenuDelegates::Join, 1);
    SpawnMenuItem(Txt(RandomStrings::Host), MenuDelegates::HostCutomOneVOne, 2);
    // Play opens the play menu, which is this menu's parent; it does not start a match.
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::Play, 3);
}

void MenuSpawner::SpawnCustomMenu() {
    SpawnMenuItem(Txt(RandomStrings::Join), MenuDelegates::Join, 0);
    SpawnMenuItem(Txt(RandomStrings::Host), MenuDelegates::HostCutomOneVOne, 1);
    // Online consults the version check again, so this row can also lead to the old version
    // notice, or do nothing while the check has no answer.
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::Online, 2);
}

void MenuSpawner::SpawnOptionsMenuAndroid() {
    SpawnMenuItem(Txt(RandomStrings::Audio), MenuDelegates::Audio, 0);
    SpawnMenuItem(Txt(RandomStrings::Language), MenuDelegates::Language, 1);
    // Unlike its neighbours this row opens no menu: it starts the controls tweak on the GameMaster
    // and does nothing when there is none.
    SpawnMenuItem(Txt(RandomStrings::Controls), MenuDelegates::ControlsTweak, 2);
    SpawnMenuItem(Txt(RandomStrings::CustomizeChar), MenuDelegates::Customize, 3);
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::GotoMainMenu, 4);
}

void MenuSpawner::SpawnAudioMenu() {
    // A volume control is told apart by the key passed to it and takes up a slot like a text row,
    // so Back follows in slot 3.
    SpawnVolumeControl(Constants::PPMasterVolume, 0);
    SpawnVolumeControl(Constants::PPMusicVolume, 1);
    SpawnVolumeControl(Constants::PPSFXVolume, 2);
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::Options, 3);
}

void MenuSpawner::SpawnLanguageMenu() {
    struct Choice {
        RandomStrings name;
        void (*choose)();
        Languages language;
    };
    // The order here is the order of the rows. An entry needs its name, its action and its
    // language to agree, because the mark goes by the language while the press runs the action.
    static constexpr Choice choices[] = {{RandomStrings::English, MenuDelegates::English, Languages::English},
                                         {RandomStrings::Spanish, MenuDelegates::Spanish, Languages::Spanish},
                                         {RandomStrings::Portuguese, MenuDelegates::Portuguese, Languages::Portuguese},
                                         {RandomStrings::French, MenuDelegates::French, Languages::French}};
    // The language in use is marked and holds the selection, also right after it was chosen.
    int row = 0;
    for (const Choice& choice : choices) {
        // ChangeLanguage stores the new language before it reloads this menu, so the comparison
        // already sees the new choice.
        const bool current = choice.language == Constants::Language;
        SpawnMenuItem(Txt(choice.name) + (current ? CurrentLanguageMark : ""), choice.choose, row);
        // If no entry matches the language in use, no row is marked and CurrentOption keeps its
        // earlier value.
        if (current) CurrentOption = row;
        ++row;
    }
    // The loop leaves row at the number of choices, so four languages put Back in slot 4 and a
    // fifth would push it to 5.
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::Options, row);
}

void MenuSpawner::SpawnExitMenu() {
    // A null action makes this row the heading of the question; the answers take slots 1 and 2.
    SpawnMenuItem(Txt(RandomStrings::ExitGame), nullptr, 0, 1, true);
    SpawnMenuItem(Txt(RandomStrings::Yes), MenuDelegates::ExitGame, 1);
    SpawnMenuItem(Txt(RandomStrings::No), MenuDelegates::GotoMainMenu, 2);
}

void MenuSpawner::SpawnExtraStuffMenu() {
    SpawnMenuItem(Txt(RandomStrings::Replays), MenuDelegates::Replays, 0);
    SpawnMenuItem(Txt(RandomStrings::MapMaker), MenuDelegates::MapEditor, 1);
    SpawnMenuItem(Txt(RandomStrings::Options), MenuDelegates::Options, 2);
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::GotoMainMenu, 3);
}

// False only when the build is a demo but not a new demo and the current match is local. A normal
// build, or having no match, keeps the button.
bool MenuSpawner::ShouldISpawnBackButton() {
    return !(Constants::DemoBuild && !Constants::NewDemoBuild && CurrentMatchIs(SpecialMatchType::Local));
}

void MenuSpawner::SpawnWinLoseMenu() {
    // A demo match in a demo build ends without rows, neither Again nor Back.
    if (Constants::DemoBuild && CurrentMatchIs(SpecialMatchType::Demo)) return;
    SpawnMenuItem(Txt(RandomStrings::Again), MenuDelegates::PlayAgain, 0);
    if (ShouldISpawnBackButton()) SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::Quit, 1);
}

void MenuSpawner::SpawnWinLoseOnlyQuitMenu() {
    // Slot 1 is where the full win or lose menu has its Back row, so the row stays in the same
    // place and slot 0 is left empty.
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::Quit, 1);
}

void MenuSpawner::SpawnExitMatchMenu() {
    SpawnMenuItem(Txt(RandomStrings::Quit), MenuDelegates::QuitMatch, 0);
    const OldMatch* match = CurrentMatch();
    const bool replay = match && match->Recording;
    // Spectators and replays have no round of their own to give up. Slot 1 then stays empty and
    // Back keeps slot 2 in either case.
    if (!Online().AmISpectator() && !replay) {
        // Only the label depends on this: a match with ProperTutorial set offers RetryMap, others
        // Concede, and both run ForfeitRound.
        const bool mission = match && match->ProperTutorial;
        SpawnMenuItem(Txt(mission ? RandomStrings::RetryMap : RandomStrings::Concede), MenuDelegates::ForfeitRound, 1);
    }
    SpawnMenuItem(Txt(RandomStrings::Back), MenuDelegates::BackToMatch, 2);
}

void MenuSpawner::SpawnPanelMenu(Menus whichMenu) {
    const std::string* name = MenuTemplates::PanelOf(whichMenu);
    // A menu without a panel name spawns nothing.
    if (!name) return;
    SpawnBigMenu(*name);
    // Opening the lobby also changes the music. The scene or its music may be absent, and the
    // panel is shown all the same.
    if (whichMenu == Menus::Lobby)
        if (MenuSceneMan* scene = MenuSceneMan::Instance.get())
            if (MenuLoop* music = scene->Music.get()) music->StartChillMusic();
}
