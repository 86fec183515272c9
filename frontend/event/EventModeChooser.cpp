#include "frontend/event/EventModeChooser.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "frontend/event/EnterEventMode.h"
#include "frontend/menus/MenuSceneMan.h"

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

void EventModeChooser::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
