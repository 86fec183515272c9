/*
 * Builds the arena's menu objects in code and places them by screen position. The in-match menu is
 * a fresh instance on each call, while the win and lose rows are made once and reached through a
 * shared handle. AddToArena sets up the scene's event system, input components and debug displays
 * on one object.
 */
#include "frontend/arena/ArenaMenus.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"
#include "frontend/arena/BackAScene.h"
#include "frontend/debug/DebugOverlays.h"
#include "frontend/debug/VisDebug.h"
#include "frontend/menus/MenuControls.h"
#include "frontend/menus/MenuSpawner.h"
#include "input/tweak/EnterTweak.h"

namespace {

// Shared by all callers; whenever this handle comes back empty, WinLoseSpawner builds new rows.
engine::Handle<MenuSpawner> winLoseRows;

// Centred across the current width, so 1280 gives x 640; the point is not updated if the screen
// changes later.
engine::Vector3 ScreenPoint(float y) {
    return {static_cast<float>(engine::Screen::width()) / 2, y, 0};
}

}  // namespace

void ArenaMenus::OpenInMatchMenu() {
    // A default Prefabs supplies the name when no registry or prefab table is set.
    const std::string& name = Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->InGameMenu : Prefabs().InGameMenu;
    engine::GameObject* menu = engine::Instantiate(name, ScreenPoint(InMatchMenuY), {});
    // Both a failed instantiation and a menu without a spawner end here quietly.
    if (auto* spawner = menu ? menu->GetComponentInChildren<MenuSpawner>() : nullptr)
        spawner->SpawnMenu(Menus::ExitMatch, false);
}

MenuSpawner& ArenaMenus::WinLoseSpawner() {
    if (MenuSpawner* rows = winLoseRows.get()) return *rows;
    engine::GameObject* root = engine::CreateGameObject("WinLoseMenuRows");
    root->transform().SetPosition(ScreenPoint(WinLoseMenuY));
    auto* spawner = root->AddComponent<MenuSpawner>();
    // The spawner is fully set up before the handle is stored, so later callers get one that
    // already has its parent and controls.
    spawner->Arena = true;
    spawner->MenuParent = root;
    root->AddComponent<MenuControls>()->Spawner = spawner;
    winLoseRows = spawner;
    return *spawner;
}

void ArenaMenus::AddToArena() {
    engine::GameObject* menus = engine::CreateGameObject("ArenaFrontEnd");
    menus->AddComponent<engine::EventSystem>();
    menus->AddComponent<BackAScene>();
    menus->AddComponent<EnterTweak>();
    VisualDebugger::AddTo(*menus);
    DebugOverlays::AddTo(*menus, true);
}
