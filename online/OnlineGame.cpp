/*
 * Plugs online play into the game's extension points: the client factory, the online service, the
 * lobby message receiver, the persistent object's parts and the arena's scene builder. Install
 * fills them all, while Uninstall clears the first three and leaves the added parts and the
 * wrapped arena in place.
 */
#include "online/OnlineGame.h"

#include "core/Constants.h"
#include "core/PersistentObject.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/RendererFigures.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "online/LobbyReceiver.h"
#include "online/MatchSearcher.h"
#include "online/MyGSManager.h"
#include "online/OnlineService.h"
#include "online/SendLobbyDataToAllPlayers.h"
#include "online/ServerDownCheck.h"

namespace {

// The watchdog with its warning, hidden until the login is lost.
void AddWatchdog() {
    engine::GameObject* object = engine::CreateGameObject("ServerDownCheck");
    auto* check = object->AddComponent<ServerDownCheck>();
    engine::GameObject* warning = engine::CreateGameObject("OfflineWarningText", &object->transform());
    auto* text = warning->AddComponent<engine::TextMesh>();
    text->text = "OFFLINE";
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->sortingLayerName = "ultraontop";
    warning->SetActive(false);
    check->OfflineWarningText = warning;
}

}  // namespace

void OnlineGame::Install(std::function<std::unique_ptr<BackendClient>()> makeClient) {
    MyGSManager::ClientFactory = std::move(makeClient);
    Service<OnlineServices>::Install(std::make_unique<OnlineService>());
    LobbyMessageReceiver::Installed = std::make_unique<LobbyReceiver>();
    // Parts outlast Uninstall, so a second Install must not add them again, or the persistent
    // object would carry two managers.
    static bool partsAdded = false;
    if (!partsAdded) {
        PersistentTemplate::AddPart([](engine::GameObject& root, References& registry) {
            root.AddComponent<MyGSManager>();
            root.AddComponent<SendLobbyDataToAllPlayers>();
            registry._MatchSearcher = root.AddComponent<MatchSearcher>();
        });
        partsAdded = true;
    }
    if (const engine::SceneBuilder* arena = engine::SceneManager::Find(Constants::SceneName_Arena)) {
        // The builder is copied because the wrapper is registered under the same name and still
        // has to run the original. The watchdog comes after it, once the scene's own objects are
        // built.
        engine::SceneBuilder build = *arena;
        engine::SceneManager::Register(Constants::SceneName_Arena, [build] {
            build();
            AddWatchdog();
        });
    }
}

// Takes things down in the reverse of the order Install set them up.
void OnlineGame::Uninstall() {
    LobbyMessageReceiver::Installed.reset();
    Service<OnlineServices>::Uninstall();
    MyGSManager::ClientFactory = nullptr;
}
