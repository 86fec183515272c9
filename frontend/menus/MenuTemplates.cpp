/*
 * Builds menu objects in code and registers the builder functions under template names, each
 * builder filling in the root object it is handed. Both row builders go through BuildRowParts,
 * which creates the child objects and stores them in the item's handles; MyMenuItem's Init and
 * Highlight later read those handles to size and colour the row. PanelOf stands apart from the
 * builders: it only translates a menu value into a template name, taken from the running registry
 * when there is one.
 */
#include "frontend/menus/MenuTemplates.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/World.h"
#include "frontend/menus/BigMenuItem.h"
#include "frontend/menus/MenuControls.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/menus/MyMenuItem.h"
#include "frontend/menus/OldVersionPanel.h"
#include "frontend/menus/ReplayViewerPanel.h"
#include "frontend/options/MenuVolControl.h"
#include "match/InMatchMenu.h"

namespace {

using engine::GameObject;

// Returns the new rect so that a caller can go on to set more of it, as BuildInGameMenu does with
// the pivot.
engine::UIRect* Box(GameObject& object, engine::Vector2 size) {
    auto* rect = object.AddComponent<engine::UIRect>();
    rect->size = size;
    return rect;
}

// The position is local to the parent, so a part keeps its place when the row itself is moved.
GameObject& Child(GameObject& parent, const char* name, engine::Vector3 at = {}) {
    GameObject* child = engine::CreateGameObject(name, &parent.transform());
    child->transform().SetLocalPosition(at);
    return *child;
}

// The parts every row has: a dark band behind the label, the frame, the label and the lower edge.
void BuildRowParts(GameObject& root, MyMenuItem& item, engine::Vector2 size) {
    Box(root, size);
    GameObject& band = Child(root, "BlackBox");
    // The width starts at 0 because MyMenuItem::SetBlackBoxWidth sets it once the label has its
    // text. The height is 10 less than the row's: 42 for a row of 52.
    Box(band, {0, size.y - 10});
    auto* bandImage = band.AddComponent<engine::Image>();
    // Dark enough that the backdrop (the menu beams end behind the rows) never shows through a label.
    bandImage->color = engine::Color(0, 0, 0, 0.85f);
    bandImage->raycastTarget = false;
    item.BlackBox = bandImage;
    GameObject& frame = Child(root, "Box");
    Box(frame, size);
    auto* frameImage = frame.AddComponent<engine::Image>();
    frameImage->sprite = "Frame";
    frameImage->raycastTarget = false;
    item.Box = frameImage;
    GameObject& labelObject = Child(root, "Text");
    // The zero width matters: MyMenuItem::Init measures this box before resizing it and subtracts
    // the result from the band's width, so a fresh row's band gets the label's whole width plus
    // padding.
    Box(labelObject, {0, size.y});
    auto* label = labelObject.AddComponent<engine::Text>();
    label->fontSize = MenuTemplates::FontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    item.Text = label;
    // An empty object that marks the row's lower edge, half the height below the root: y is -26
    // for a row of 52.
    item.Bottom = &Child(root, "Bottom", {0, -size.y / 2, 0});
}

void BuildRow(GameObject& root) {
    BuildRowParts(root, *root.AddComponent<MyMenuItem>(), {MenuTemplates::RowWidth, MenuTemplates::RowHeight});
}

// The row is passed to BuildRowParts as a plain MyMenuItem, so both kinds of row share one look.
// The bars come last, when the common parts are already in place.
void BuildVolumeRow(GameObject& root) {
    auto* row = root.AddComponent<MenuVolControl>();
    BuildRowParts(root, *row, {MenuTemplates::RowWidth, MenuTemplates::RowHeight});
    row->BuildBars();
}

void BuildInGameMenu(GameObject& root) {
    root.AddComponent<InMatchMenu>();
    auto* shade = root.AddComponent<engine::Image>();
    shade->color = engine::Color(0, 0, 0, 0.6f);
    // The box is 480 by 208. A pivot of 0.72 puts about 150 of that height below the object's
    // position and 58 above it.
    Box(root, {MenuTemplates::RowWidth + 60, MenuTemplates::RowHeight * 4})->pivot = {0.5f, 0.72f};
    auto* spawner = root.AddComponent<MenuSpawner>();
    spawner->Arena = true;
    spawner->MenuParent = &Child(root, "MenuParent");
    // The controls need the spawner to act on, so the spawner is added first and handed over here.
    root.AddComponent<MenuControls>()->Spawner = spawner;
}

}  // namespace

void MenuTemplates::Register() {
    engine::Templates::Register(Row, BuildRow);
    engine::Templates::Register(VolumeRow, BuildVolumeRow);
    // The key is the name that a default-constructed Prefabs holds, not one read from the running
    // registry.
    engine::Templates::Register(Prefabs().InGameMenu, BuildInGameMenu);
    ReplayViewerPanel::Register();
    OldVersionPanel::Register();
}

const std::string* MenuTemplates::PanelOf(Menus menu) {
    // Static, because the function returns pointers into it. When the registry supplies the names,
    // the pointer leads into the registry's own Prefabs and must not be kept beyond that object's
    // life.
    static const Prefabs defaults;
    const Prefabs& names = Refs::Ref && Refs::Ref->_Prefabs ? *Refs::Ref->_Prefabs : defaults;
    switch (menu) {
        case Menus::Join: return &names.MenuJoin;
        case Menus::ChangeName: return &names.MenuChangeUserName;
        case Menus::KeyBinds: return &names.MenuKeyBinds;
        case Menus::ChooseAI: return &names.MenuChooseAI;
        case Menus::KickStarter: return &names.MenuKickstarter;
        case Menus::Thanks: return &names.Thanks;
        case Menus::HostJoinSpectate: return &names.JoinHostSpectate;
        case Menus::ThankPeople: return &names.ThanksPeople;
        case Menus::CustomiseCharacter: return &names.CustomizeCharacter;
        case Menus::OldVersionNoOnline: return &names.OldVersionNoOnline;
        case Menus::HostGameOptions: return &names.ExtraHostGame;
        case Menus::Lobby: return &names.LobbyMenu;
        case Menus::SwapAccount: return &names.AccountMenu;
        case Menus::ReplayViewer: return &names.ReplayMenu;
        case Menus::CharacterCreator: return &names.CharacterCreatorMenu;
        case Menus::EventModeLobby: return &names.EventModeLobby;
        // MainMenu, Options and the other menus without a case end here. A new panel menu needs
        // its own case, or callers are told that it has no panel.
        default: return nullptr;
    }
}
