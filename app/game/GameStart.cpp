/*
 * Sets up the services, screen registrations and login hooks the game runs on, then creates the
 * persistent object. Begin does all of it and hands back the match launcher; BeginInMenus calls
 * Begin and then loads the menu scene, on which OpenMenu can switch menus. Services and hooks sit
 * in static state and are filled only where empty, so whatever a caller put there beforehand
 * stays.
 */
#include "app/game/GameStart.h"

#include <memory>

#include "ai/AIService.h"
#include "ai/ChooseAI.h"
#include "app/game/CustomMatchBrowserScreen.h"
#include "app/game/HostJoinSpectateScreen.h"
#include "app/game/LobbyScreen.h"
#include "app/game/MapChoiceScreens.h"
#include "app/game/OnlineScreens.h"
#include "core/Constants.h"
#include "core/PersistentObject.h"
#include "core/services/OnlineServices.h"
#include "editor/EditorService.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "frontend/FrontEndService.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuSceneMan.h"
#include "input/InputManagerService.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "match/GameMaster.h"
#include "match/MatchFlow.h"
#include "online/BackendClient.h"
#include "online/MyGSManager.h"
#include "online/OnlineGame.h"
#include "tutorial/TutorialService.h"

namespace {

// Left Shift + A plays the Default computer opponent, in every scene.
void AddComputerOpponentShortcut() {
    engine::GameObject* keys = engine::CreateGameObject("EnterAITest");
    keys->AddComponent<EnterAITest>();
    keys->MarkPersistent();
}

}  // namespace

GameMaster* GameStart::Begin() {
    if (!Service<InputServices>::Installed()) InputManagerService::Install();
    if (!Service<AIServices>::Installed()) AIService::Install();
    if (!Service<TutorialServices>::Installed()) TutorialService::Install();
    if (!Service<FrontEndServices>::Installed()) FrontEndService::Install();
    if (!Service<EditorServices>::Installed()) EditorService::Install();
    MatchFlow::Register();
    ChooseAITemplate::Register();
    // The instance check keeps a second Begin from adding a second shortcut object.
    if (!EnterAITest::Instance) AddComputerOpponentShortcut();
    // The factory is handed over here, so a run that wants a backend sets BackendClientFactory
    // before Begin, as the lobby and online runs do.
    if (!Service<OnlineServices>::Installed()) OnlineGame::Install(BackendClientFactory);
    OnlineScreens::Register();
    MapChoiceScreens::Register();
    LobbyScreen::Register();
    CustomMatchBrowserScreen::Register();
    HostJoinSpectateScreen::Register();
    // Every login may bring the control preferences kept on the backend.
    if (!MyGSManager::WhenLoggedOn) MyGSManager::WhenLoggedOn = SaveAndLoadControlPrefs::LoadAll;
    // Looks stored on the backend recolour the menu backdrop.
    if (!MyGSManager::WhenAppearanceFromServer)
        MyGSManager::WhenAppearanceFromServer = [] {
            MenuAnimationHandler::SetMenuVexaColours();
            MenuAnimationHandler::SetMyMenuCharacter(false);
        };
    engine::Instantiate(PersistentTemplate::Name);
    GameMaster* gm = GameMaster::Current();
    if (!gm) engine::Log::Error("The persistent object has no match launcher");
    return gm;
}

// Whichever menu is named, the scene is pointed at MainMenu; RunHeadlessMenu then runs a frame and
// calls OpenMenu for the menu it wants. The target is set before the load, so the scene finds it
// when it starts.
void GameStart::BeginInMenus(std::optional<Menus> menu) {
    Begin();
    // A menu asked for by name skips the start sequence.
    if (menu) FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
    if (engine::World* world = engine::World::Current()) world->LoadSceneNow(Constants::SceneName_MainMenu);
}

void GameStart::OpenMenu(Menus menu) {
    MenuSceneMan::GotoMenu(menu, true);
}
