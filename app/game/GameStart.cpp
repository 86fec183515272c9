#include "app/game/GameStart.h"

#include <memory>

#include "ai/AIService.h"
#include "app/game/StandInFrontEnd.h"
#include "core/Constants.h"
#include "core/PersistentObject.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "input/InputManagerService.h"
#include "match/ApplicationQuit.h"
#include "match/GameControls.h"
#include "match/GameMaster.h"
#include "match/MatchFlow.h"
#include "online/BackendClient.h"
#include "online/OnlineGame.h"
#include "tutorial/TutorialService.h"

namespace {

// True while "KruvMenu" is the stand-in registered here.
bool StandInForTheMenuScene() {
    static bool standIn = false;
    if (!standIn && !engine::SceneManager::Has(Constants::SceneName_MainMenu)) {
        engine::SceneManager::Register(Constants::SceneName_MainMenu, ApplicationQuit::Quit);
        standIn = true;
    }
    return standIn;
}

void AddDeveloperKeys() {
    engine::GameObject* keys = engine::CreateGameObject("GameControls");
    keys->AddComponent<GameControls>();
    keys->MarkPersistent();
}

}  // namespace

GameMaster* GameStart::Begin() {
    if (!Service<InputServices>::Installed()) InputManagerService::Install();
    if (!Service<AIServices>::Installed()) AIService::Install();
    if (!Service<TutorialServices>::Installed()) TutorialService::Install();
    if (!Service<FrontEndServices>::Installed())
        Service<FrontEndServices>::Install(std::make_unique<StandInFrontEnd>());
    MatchFlow::Register();
    if (!Service<OnlineServices>::Installed()) OnlineGame::Install(BackendClientFactory);
    if (StandInForTheMenuScene()) AddDeveloperKeys();
    engine::Instantiate(PersistentTemplate::Name);
    GameMaster* gm = GameMaster::Current();
    if (!gm) engine::Log::Error("The persistent object has no match launcher");
    return gm;
}
