/*
 * Loads the captions scene on the frame T goes down while Left Shift is held; keeping T pressed
 * does not trigger it again.
 */
#include "frontend/menus/TrailerKey.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "match/TrailerCaptions.h"

void TrailerKey::Update() {
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(engine::KeyCode::T))
        engine::SceneManager::LoadScene(TrailerVideoCaptionsMaker::SceneName);
}
