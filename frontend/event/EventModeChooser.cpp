/*
 * Opens as an object made from a template and takes the menu's input for as long as it lives.
 * Awake covers the menu and swaps in its own control scheme; OnDestroy undoes both. Every choice
 * sets the event-mode flags through EnterEventMode and then closes through Back, and Instance
 * tells Toggle whether a chooser is open.
 */
#include "frontend/event/EventModeChooser.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/InputServices.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "frontend/event/EnterEventMode.h"
#include "frontend/menus/BigMenuItem.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "input/ScreenSchemes.h"

void EventModeChooser::Toggle() {
    if (EventModeChooser* open = Instance.get()) {
        open->Back();
        return;
    }
    const Prefabs defaults;
    // The template's name must be known even when no Refs object or prefab table exists, so a
    // default Prefabs stands in.
    const Prefabs& names = Refs::Ref && Refs::Ref->_Prefabs ? *Refs::Ref->_Prefabs : defaults;
    engine::Instantiate(names.SwitchEventMode);
}

void EventModeChooser::Normal() {
    EnterEventMode::ToggleEventMode(false);
    Back();
}

void EventModeChooser::ClassicEventMode() {
    EnterEventMode::ToggleEventMode(true);
    Constants::NewDemoBuild = false;
    Back();
}

void EventModeChooser::NewEventMode() {
    EnterEventMode::ToggleEventMode(true);
    Constants::NewDemoBuild = true;
    Back();
}

void EventModeChooser::TestEventLobby() {
    NewEventMode();
    // Runs after Back, while this object still waits to be destroyed, so the new menu can install
    // its scheme before OnDestroy calls CoverMenu(false).
    MenuSceneMan::GotoMenu(Menus::EventModeLobby, false);
}

void EventModeChooser::Back() {
    // Gone for Toggle at once, though the object goes at the frame's end.
    if (Instance.get() == this) Instance = nullptr;
    engine::Destroy(gameObject());
}

void EventModeChooser::Awake() {
    Instance = this;
    CoverMenu(true);
}

void EventModeChooser::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

void EventModeChooser::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
    CoverMenu(false);
}

void EventModeChooser::CoverMenu(bool cover) {
    const MenuSceneMan* scene = MenuSceneMan::Instance.get();
    if (MenuSpawner* menus = scene ? scene->Spawner.get() : nullptr) menus->Cover(cover);
    if (cover) {
        // The scheme is shared and can outlive the chooser, so its callbacks hold a handle and do
        // nothing once the chooser is gone. They look up Buttons at each press, which lets it be
        // set after Awake.
        const engine::Handle<EventModeChooser> self(this);
        menuScheme_ = InputServices::MenuControlScheme;
        ownScheme_ = std::make_shared<MenuControlScheme>(
            [self](Direction dir) {
                if (EventModeChooser* chooser = self.get())
                    if (BigMenuItem* buttons = chooser->Buttons.get()) buttons->Navigate(dir);
            },
            [self] {
                if (EventModeChooser* chooser = self.get())
                    if (BigMenuItem* buttons = chooser->Buttons.get()) buttons->Activate();
            });
        InputServices::MenuControlScheme = ownScheme_;
        Input().SetControllingWhat(ControllingWhat::Menu);
    } else if (InputServices::MenuControlScheme == ownScheme_) {
        // Unless a menu built since has put in its own.
        InputServices::MenuControlScheme = menuScheme_;
    }
}
