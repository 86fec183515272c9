/*
 * Turns requests for a menu into calls on the backdrop, positioner, builder and scaler, and keeps
 * which menu is open. At scene load, Start reads the request left in FrontEndServices and opens
 * that menu directly or through a timed start sequence. Later requests come through the static
 * GotoMenu, which finds the living manager through Instance and then tells the listeners. The
 * listeners are static and outlast the scene, while the open menu and the way back belong to one
 * manager.
 */
#include "frontend/menus/MenuSceneMan.h"

#include <algorithm>

#include "core/services/EditorServices.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuPositioner.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/music/MenuLoop.h"

// The list outlives the scene, so a listener whose owner goes away has to be removed with the id
// returned here. Ids count up from 1 and are not given out again after a removal.
int MenuSceneMan::AddMenuChanged(EmptyDelegate listener) {
    menuChanged_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void MenuSceneMan::RemoveMenuChanged(int id) {
    std::erase_if(menuChanged_, [id](const Listener& listener) { return listener.id == id; });
}

void MenuSceneMan::GotoMenu(Menus whichmenu, bool reload) {
    MenuSceneMan* manager = Instance.get();
    if (!manager) return;
    manager->ActualGotoMenu(whichmenu, reload);
    // By copy: a listener may subscribe or leave.
    const std::vector<Listener> listeners = menuChanged_;
    // A listener removed by an earlier one in this round is still called, and one added now waits
    // for the next change. The round also runs when the same menu was asked for and nothing
    // changed.
    for (const Listener& listener : listeners)
        if (listener.call) listener.call();
}

void MenuSceneMan::ActualGotoMenu(Menus whichmenu, bool reload) {
    // The parent has to be moved before the rows are built, since each row's place is worked out
    // from the parent's position. CurrentMenu changes last, so code that runs during the build
    // still reads the previous menu.
    if (!reload && whichmenu == CurrentMenu) return;
    if (MenuAnimationHandler* backdrop = Animator.get()) backdrop->GotoMenu(whichmenu);
    if (MenuPositioner* positioner = Positioner.get()) positioner->PositionMenu(whichmenu);
    if (MenuSpawner* spawner = Spawner.get()) spawner->SpawnMenu(whichmenu, false);
    if (MenuScaler* scaler = _Scaler.get()) scaler->ScaleMenu(whichmenu);
    CurrentMenu = whichmenu;
}

// BackMenu is set by the builder as it opens a menu; before any menu has set it, this leads to
// ExitGame.
void MenuSceneMan::BackOne() {
    if (MenuSceneMan* manager = Instance.get()) GotoMenu(manager->BackMenu, false);
}

Menus MenuSceneMan::GetCurrentMenu() {
    const MenuSceneMan* manager = Instance.get();
    return manager ? manager->CurrentMenu : Menus::MainMenu;
}

void MenuSceneMan::HideExtras() {
    for (const auto& extra : {DiscordButton, HeartButton, News, KickstarterPage})
        if (engine::GameObject* object = extra.get()) object->SetActive(false);
}

void MenuSceneMan::ShowMainMenuExtras() {
    for (const auto& extra : {DiscordButton, HeartButton, News})
        if (engine::GameObject* object = extra.get()) object->SetActive(true);
}

void MenuSceneMan::Awake() {
    Instance = this;
    // Whatever scene left the game slowed (a round's slow-motion end), the menus run at full speed.
    engine::Time::timeScale = 1;
}

// After every component of the scene is enabled, so the stored language is in place before the
// first row is labelled.
void MenuSceneMan::Start() {
    Editor().MenuSceneLoaded();
    MenuLoop* music = Music.get();
    // A reference, so setting it to MainMenu below uses up the request itself: the next load opens
    // the main menu unless another is asked for.
    Menus& next = FrontEndServices::WhichMenuToGoto;
    switch (next) {
        case Menus::MainMenu:
            if (music) music->StartMusic();
            Open(Menus::MainMenu);
            break;
        case Menus::Options:
            if (music) music->StartChillMusic();
            Open(Menus::Options);
            next = Menus::MainMenu;
            // Has to follow Open, which has already sent the backdrop to the Options pose; the
            // later call wins.
            MoveBackdropAs(Menus::PlayMenu);
            break;
        case Menus::Lobby:
            if (music) music->StartChillMusic();
            next = Menus::MainMenu;
            Open(Menus::Lobby);
            // The editor's map goes to the lobby screen just built.
            if (TestEditorMap) {
                Editor().MenuSceneLoadedForTest();
                TestEditorMap = false;
            }
            break;
        case Menus::ReplayViewer:
            if (music) music->StartMusic();
            next = Menus::MainMenu;
            Open(Menus::ReplayViewer);
            MoveBackdropAs(Menus::MainMenu);
            break;
        case Menus::EventModeLobby:
            if (music) music->StartChillMusic();
            // The request is left standing here, so the next load comes back to this lobby unless
            // other code changes it.
            Open(Menus::EventModeLobby);
            MoveBackdropAs(Menus::MainMenu);
            break;
        default:
            StartRoutine(StartSequence());
            next = Menus::MainMenu;
            break;
    }
}

void MenuSceneMan::OnDestroy() {
    // Another manager may already have put itself in Instance; only this one's own entry is
    // cleared.
    if (Instance.get() == this) Instance = nullptr;
}

void MenuSceneMan::MoveBackdropAs(Menus whichmenu) {
    if (MenuAnimationHandler* backdrop = Animator.get()) backdrop->GotoMenu(whichmenu);
}

engine::Routine MenuSceneMan::StartSequence() {
    if (DontGotoStart) co_return;
    if (MenuLoop* music = Music.get()) music->PlayIntroFromStart();
    // Set before anything is shown, so a request for the start menu during the waits changes
    // nothing unless it is a reload. With the default delay, the rows come 2 + 0.5 = 2.5 seconds
    // after the intro starts.
    CurrentMenu = Menus::StartMenu;
    co_await engine::WaitSeconds(2);
    MoveBackdropAs(Menus::StartMenu);
    co_await engine::WaitSeconds(StartMenuDelayTime);
    if (MenuPositioner* positioner = Positioner.get()) positioner->PositionMenu(Menus::StartMenu);
    if (MenuSpawner* spawner = Spawner.get()) spawner->SpawnMenu(Menus::StartMenu, false);
    if (MenuLoop* music = Music.get()) music->StartMusic();
}
