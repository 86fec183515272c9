#include "frontend/menus/MenuBackButtons.h"

#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"
#include "input/tweak/KeyBindsPage.h"

void EscToQuit::Update() {
    // Escape gives up waiting for a new key bind instead.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || ChangeKeyBinds::AnyWaiting()) return;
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
