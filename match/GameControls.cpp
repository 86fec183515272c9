/*
 * Acts on the frame a key goes down, so holding R reloads once; without an active scene name R
 * does nothing.
 */
#include "match/GameControls.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "match/ApplicationQuit.h"

void GameControls::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ApplicationQuit::Quit();
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) {
        const std::string scene = engine::SceneManager::ActiveSceneName();
        if (!scene.empty()) engine::SceneManager::LoadScene(scene);
    }
}
