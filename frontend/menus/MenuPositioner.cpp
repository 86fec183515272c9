/*
 * Fits the rows under MenuParent to the menu on show, by moving the parent to that menu's anchor
 * or by scaling its children.
 */
#include "frontend/menus/MenuPositioner.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"

void MenuPositioner::PositionMenu(Menus whichmenu) {
    // Stays empty for a menu the switch does not list, and the parent then keeps its present
    // position.
    std::optional<engine::Vector3> anchor;
    switch (whichmenu) {
        case Menus::StartMenu: anchor = StartPos; break;
        case Menus::MainMenu:
        case Menus::ExitGame: anchor = MainPos; break;
        case Menus::PlayMenu:
        case Menus::ChooseAI: anchor = PlayPos; break;
        case Menus::Options: anchor = OptionsPos; break;
        case Menus::KickStarter: anchor = KickStarterPos; break;
        default: break;
    }
    if (engine::GameObject* parent = MenuParent.get(); parent && anchor)
        parent->transform().SetPosition(*anchor + GetMenuOffset());
}

void MenuScaler::ScaleMenu(Menus whichmenu) {
    engine::GameObject* parent = MenuParent.get();
    if (whichmenu != Menus::KickStarter || !parent) return;
    // Multiplies the scale a child already has, so this must run once for each set of spawned
    // rows; a second call on the same rows would scale them again.
    for (engine::Transform* child : parent->transform().children())
        child->SetLocalScale(child->localScale() * KickStarterScale);
}
