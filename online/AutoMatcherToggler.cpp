/*
 * Switches the automatcher on or off to suit the scene, the menu and other online activity. Update
 * polls all three and calls SetOnOff when one differs from the remembered values.
 */
#include "online/AutoMatcherToggler.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "online/Automatcher.h"

void AutoMatcherToggler::Update() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const std::optional<Menus> menu = CurrentMenu ? CurrentMenu() : std::nullopt;
    const bool otherActivity = ::Automatcher::AnotherOnlineActivityRuns();
    // Without this early return, Activate or Deactivate would be called on every update.
    if (scene_ == scene && menu_ == menu && otherActivity_ == otherActivity) return;
    scene_ = scene;
    menu_ = menu;
    otherActivity_ = otherActivity;
    SetOnOff();
}

void AutoMatcherToggler::SetOnOff() {
    if (!Automatcher) return;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const std::optional<Menus> menu = CurrentMenu ? CurrentMenu() : std::nullopt;
    const bool sceneAllowed =
        std::find(forbiddenSceneNames.begin(), forbiddenSceneNames.end(), scene) == forbiddenSceneNames.end();
    // No open menu counts as allowed, leaving the scene and other activity to decide.
    const bool menuAllowed = !menu || std::find(forbiddenMenus.begin(), forbiddenMenus.end(), *menu) == forbiddenMenus.end();
    if (sceneAllowed && menuAllowed && !::Automatcher::AnotherOnlineActivityRuns())
        Automatcher->Activate();
    else
        Automatcher->Deactivate();
}
