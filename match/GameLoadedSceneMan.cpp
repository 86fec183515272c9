/*
 * Loads the menu scene unconditionally as soon as the component starts.
 */
#include "match/GameLoadedSceneMan.h"

#include "core/Constants.h"
#include "engine/SceneManager.h"

void GameLoadedSceneMan::Start() {
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}
