#include "frontend/menus/MenuBackButtons.h"

#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"

void EscToQuit::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (MenuSceneMan::GetCurrentMenu() != Menus::Lobby || !MenuSceneMan::Instance) MenuSceneMan::BackOne();
}

void GoBackMenuInOneFrame::BackButtonPressed() {
    StartRoutine(BackNextFrame());
}

engine::Routine GoBackMenuInOneFrame::BackNextFrame() {
    co_await engine::NextFrame();
    MenuSceneMan::BackOne();
}

void GotoScene::ButtonPressed() {
    engine::SceneManager::LoadScene(SceneName);
}

void GotoSecret::ButtonPressed() {
    MenuDelegates::LinkSecret();
}
