#include "online/AutoMatcherToggler.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "online/Automatcher.h"

void AutoMatcherToggler::Update() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const std::optional<Menus> menu = CurrentMenu ? CurrentMenu() : std::nullopt;
    if (scene_ == scene && menu_ == menu) return;
    scene_ = scene;
    menu_ = menu;
    SetOnOff();
}

void AutoMatcherToggler::SetOnOff() {
    if (!Automatcher) return;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const std::optional<Menus> menu = CurrentMenu ? CurrentMenu() : std::nullopt;
    const bool sceneAllowed =
        std::find(forbiddenSceneNames.begin(), forbiddenSceneNames.end(), scene) == forbiddenSceneNames.end();
    const bool menuAllowed = !menu || std::find(forbiddenMenus.begin(), forbiddenMenus.end(), *menu) == forbiddenMenus.end();
    if (sceneAllowed && menuAllowed)
        Automatcher->Activate();
    else
        Automatcher->Deactivate();
}
