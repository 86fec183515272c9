#include "frontend/event/EventModeChooser.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "frontend/event/EnterEventMode.h"
#include "core/services/InputServices.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"

void EventModeChooser::Toggle() {
    if (EventModeChooser* open = Instance.get()) {
        open->Back();
        return;
    }
    const Prefabs defaults;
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
    MenuSceneMan::GotoMenu(Menus::EventModeLobby, false);
}

void EventModeChooser::Back() {
    // Gone for Toggle at once, though the object goes at the frame's end.
    if (Instance.get() == this) Instance = nullptr;
    engine::Destroy(gameObject());
}

void EventModeChooser::Awake() {
    Instance = this;
    ShowMenu(false);
}

void EventModeChooser::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
    ShowMenu(true);
}

void EventModeChooser::ShowMenu(bool shown) {
    const MenuSceneMan* scene = MenuSceneMan::Instance.get();
    const MenuSpawner* menus = scene ? scene->Spawner.get() : nullptr;
    if (engine::GameObject* rows = menus ? menus->MenuParent.get() : nullptr) rows->SetActive(shown);
    Input().SetControllingWhat(shown ? ControllingWhat::Menu : ControllingWhat::Nothing);
}
