/*
 * Clears the old menu, builds the rows of the new one and carries the selection over them.
 * SpawnMenu drives the build: it picks a row builder by menu, and the builders add rows through
 * SpawnMenuItem, SpawnVolumeControl or SpawnBigMenu. Rows that can be selected are held in
 * CurrentMenu in the order they were added, and CurrentOption is an index into it. Navigation
 * passes each input to the selected row first and plays a sound according to the outcome. The rows
 * themselves are children of MenuParent, which must already be in place when a menu is built.
 */
#include "frontend/menus/MenuSpawner.h"

#include <cmath>

#include "arena/art/FigureColourers.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/InputServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/menus/BigMenuItem.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuTemplates.h"
#include "frontend/menus/MenuTree.h"
#include "frontend/menus/MyMenuItem.h"
#include "frontend/music/InterfaceSounds.h"
#include "frontend/options/MenuVolControl.h"
#include "input/tweak/PanelWidgets.h"

// The row list is emptied before the objects are cleared, so no old row can be selected any more.
// With dontspawn it stops there: the rows and extras are gone, but the menu type, the input mode
// and the way back stay as they were.
void MenuSpawner::SpawnMenu(Menus whichMenu, bool dontspawn) {
    CurrentMenu.clear();
    CurrentOption = 0;
    if (engine::GameObject* parent = MenuParent.get()) widgets::ClearChildren(parent->transform());
    if (MenuSceneMan* scene = MenuSceneMan::Instance.get()) scene->HideExtras();
    if (dontspawn) return;
    CurrentMenuType = whichMenu;
    Input().SetControllingWhat(ControllingWhat::Menu);
    SetBack(whichMenu);
    Build(whichMenu);
    // Needs the finished rows, since it measures the last one.
    RaiseWhenTooLow();
    ShowTitle(whichMenu);
    Highlight();
}

void MenuSpawner::Build(Menus whichMenu) {
    // Three menus have no rows at all and return empty; a menu not named here is taken to be a
    // panel.
    switch (whichMenu) {
        case Menus::StartMenu: return SpawnStartMenu();
        case Menus::MainMenu: return SpawnmainMenu();
        case Menus::PlayMenu: return SpawnPlayMenuAndroid();
        case Menus::Online: return SpawnOnlineMenu();
        case Menus::CustomMatch: return SpawnCustomMenu();
        case Menus::Options: return SpawnOptionsMenuAndroid();
        case Menus::Audio: return SpawnAudioMenu();
        case Menus::Language: return SpawnLanguageMenu();
        case Menus::WinLose: return SpawnWinLoseMenu();
        case Menus::WinLoseQuitOnly: return SpawnWinLoseOnlyQuitMenu();
        case Menus::ExitGame: return SpawnExitMenu();
        case Menus::ExitMatch: return SpawnExitMatchMenu();
        case Menus::ExtraStuff: return SpawnExtraStuffMenu();
        case Menus::GameLoaded:
        case Menus::VsAI:
        case Menus::VS: return;
        default: return SpawnPanelMenu(whichMenu);
    }
}

void MenuSpawner::SetBack(Menus whichMenu) {
    MenuSceneMan* scene = MenuSceneMan::Instance.get();
    if (Arena || !scene) return;
    // A menu without a way back in the tree keeps the one set by the menu before it.
    if (const std::optional<Menus> back = MenuTree::Of(whichMenu).back) scene->BackMenu = *back;
}

void MenuSpawner::RaiseWhenTooLow() {
    // Applies only in the menu scene, and not to the links page, which is shrunk instead.
    if (Arena || !MenuSceneMan::Instance || CurrentMenuType == Menus::KickStarter || CurrentMenu.empty()) return;
    MyMenuItem* last = CurrentMenu.back().get();
    engine::GameObject* bottom = last ? last->Bottom.get() : nullptr;
    if (!bottom) return;
    // How far the last row's bottom lies below the limit. With a limit of 40 and a bottom at -8,
    // every row in the list goes up by 48, which keeps the gaps between them; a bottom at 40 or
    // higher moves nothing.
    const float dy = LowestPointForMenu - bottom->transform().position().y;
    if (dy <= 0) return;
    for (const auto& row : CurrentMenu)
        if (MyMenuItem* item = row.get()) item->transform().SetPosition(item->transform().position() + engine::Vector3{0, dy, 0});
}

void MenuSpawner::ShowTitle(Menus whichMenu) {
    if (MenuAnimationHandler* backdrop = MenuAnimationHandler::Instance.get())
        if (engine::GameObject* title = backdrop->TitleRen.get()) title->SetActive(MenuTree::Of(whichMenu).title);
}

void MenuSpawner::Highlight() {
    for (std::size_t i = 0; i < CurrentMenu.size(); ++i)
        if (MyMenuItem* item = CurrentMenu[i].get()) item->Highlight(static_cast<int>(i) == CurrentOption, true);
}

void MenuSpawner::Cover(bool covered) {
    if (engine::GameObject* rows = MenuParent.get()) rows->SetActive(!covered);
}

// False without a row parent, so a builder with nothing to hide does not count as covered.
bool MenuSpawner::Covered() const {
    const engine::GameObject* rows = MenuParent.get();
    return rows && !rows->activeSelf();
}

// Null for an empty menu, an index outside the list or a row that no longer exists, so callers
// have to check.
MyMenuItem* MenuSpawner::Selected() const {
    if (CurrentOption < 0 || CurrentOption >= static_cast<int>(CurrentMenu.size())) return nullptr;
    return CurrentMenu[CurrentOption].get();
}

// The row being left hears of the move before it loses its highlight.
void MenuSpawner::Select(bool down) {
    if (CurrentMenu.empty()) return;
    if (MyMenuItem* item = Selected()) {
        item->Navigate(down ? Direction::Down : Direction::Up);
        item->Highlight(false, false);
    }
    const int before = CurrentOption;
    const float count = static_cast<float>(CurrentMenu.size());
    // Repeat wraps at both ends: with five rows, up from 0 gives -1 and then 4, and down from 4
    // gives 5 and then 0. In a menu of one row the selection returns to itself, and no sound is
    // played.
    CurrentOption = static_cast<int>(engine::Mathf::Repeat(static_cast<float>(CurrentOption + (down ? 1 : -1)), count));
    Highlight();
    if (CurrentOption != before) PlaySelect();
}

void MenuSpawner::LeftRight(bool left) {
    if (CurrentMenu.empty()) return;
    MyMenuItem* item = Selected();
    if (!item) return;
    item->Navigate(left ? Direction::Left : Direction::Right);
    // The row decides whether the press did anything; the sound follows its answer.
    if (item->LeftRight(left)) PlayActivate();
}

void MenuSpawner::Activate() {
    if (CurrentMenu.empty()) return;
    MyMenuItem* item = Selected();
    // A row that rebuilds or closes this menu only marks its objects for the frame's end.
    if (item && item->Activate()) PlayActivate();
}

// Pointing at the row already selected is ignored, so the sound does not repeat while the pointer
// rests there.
void MenuSpawner::MouseSelect(int index) {
    if (index < 0 || index >= static_cast<int>(CurrentMenu.size()) || index == CurrentOption) return;
    if (MyMenuItem* item = Selected()) item->Highlight(false, false);
    CurrentOption = index;
    Highlight();
    PlaySelect();
}

void MenuSpawner::Append(MyMenuItem& item) {
    item.Owner = this;
    CurrentMenu.emplace_back(&item);
}

// The slot num sets only the place on screen; the index given to the row comes from the list. Null
// when there is no parent or the template gives no row, so the result has to be checked before
// use.
MyMenuItem* MenuSpawner::SpawnMenuItem(const std::string& txt, EmptyCallback del, int num, float scale,
                                       bool inertTitle) {
    engine::GameObject* parent = MenuParent.get();
    if (!parent) return nullptr;
    // The scale shrinks the spacing with the row: slot 2 lies 124 pixels below the parent at full
    // scale and 62 at half.
    const engine::Vector3 at = parent->transform().position() + Offset * (static_cast<float>(num) * scale);
    engine::GameObject* row = engine::Instantiate(MenuTemplates::Row, at, {}, &parent->transform());
    auto* item = row ? row->GetComponent<MyMenuItem>() : nullptr;
    if (!item) return nullptr;
    // Multiplies the template's own scale rather than replacing it.
    if (scale != 1) row->transform().SetLocalScale(row->transform().localScale() * scale);
    // Set here as well as in Append, because an inert title skips Append and would otherwise have
    // no owner.
    item->Owner = this;
    if (!inertTitle) Append(*item);
    // Read after Append, so a selectable row gets its own index: 0 for the first. An inert title
    // gets the index of the row before it, or -1 at the top.
    item->Init(txt, std::move(del), inertTitle, static_cast<int>(CurrentMenu.size()) - 1);
    return item;
}

MenuVolControl* MenuSpawner::SpawnVolumeControl(const std::string& volname, int num) {
    engine::GameObject* parent = MenuParent.get();
    if (!parent) return nullptr;
    const engine::Vector3 at = parent->transform().position() + Offset * static_cast<float>(num);
    engine::GameObject* row = engine::Instantiate(MenuTemplates::VolumeRow, at, {}, &parent->transform());
    auto* item = row ? row->GetComponent<MenuVolControl>() : nullptr;
    if (!item) return nullptr;
    item->Init(volname);
    Append(*item);
    return item;
}

BigMenuItem* MenuSpawner::SpawnBigMenu(const std::string& templateName) {
    engine::GameObject* parent = MenuParent.get();
    if (!parent) return nullptr;
    if (!engine::Templates::Has(templateName)) {
        engine::Log::Warning("The menu panel " + templateName + " is not part of this build; the menu stays empty");
        return nullptr;
    }
    engine::GameObject* panel = engine::Instantiate(templateName, &parent->transform());
    if (!panel) return nullptr;
    // A panel made by another subsystem need not know the builder: its first control starts it.
    auto* item = panel->GetComponent<BigMenuItem>();
    if (!item) {
        // Starter is null if the panel has no selectable control.
        item = panel->AddComponent<BigMenuItem>();
        item->Starter = panel->GetComponentInChildren<engine::Selectable>();
    }
    panel->AddComponent<PanelSounds>();
    Append(*item);
    return item;
}

void MenuSpawner::Play(const engine::Handle<engine::AudioSource>& source) {
    if (engine::AudioSource* sound = source.get()) sound->Play();
}

// The palette needs both the icon and the shared references; without either, the icon keeps the
// colours it was made with.
void MenuSpawner::Start() {
    Instance = this;
    if (SpineColourer* icon = ZaptorVexaIcon.get(); icon && Refs::Ref)
        icon->Colourize(Refs::Ref->GetPalette(playerColours::MenuIcon));
}
