/*
 * Turns Escape and the panels' back buttons into calls to MenuSceneMan's BackOne. EscToQuit polls
 * for the key and ignores it while a key bind is waiting or the spawner reports itself covered.
 */
#include "frontend/menus/MenuBackButtons.h"

#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "input/tweak/KeyBindsPage.h"

void EscToQuit::Update() {
    // Escape gives up waiting for a new key bind instead.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || ChangeKeyBinds::AnyWaiting()) return;
    const MenuSceneMan* scene = MenuSceneMan::Instance.get();
    const MenuSpawner* menus = scene ? scene->Spawner.get() : nullptr;
    if (menus && menus->Covered()) return;
    // The lobby exception holds only while a scene object exists; without one, Escape still
    // reaches BackOne.
    if (MenuSceneMan::GetCurrentMenu() != Menus::Lobby || !scene) MenuSceneMan::BackOne();
}

void GoBackMenuInOneFrame::BackButtonPressed() {
    StartRoutine(BackNextFrame());
}

engine::Routine GoBackMenuInOneFrame::BackNextFrame() {
    // Lets the button's own press finish before the menu under it changes.
    co_await engine::NextFrame();
    MenuSceneMan::BackOne();
}

void GotoScene::ButtonPressed() {
    engine::SceneManager::LoadScene(SceneName);
}

void GotoSecret::ButtonPressed() {
    MenuDelegates::LinkSecret();
}
