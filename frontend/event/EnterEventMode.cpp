/*
 * Keeps the event-mode flag and its label in step. ToggleEventMode changes both, and Start shows
 * the label to match a flag that was set before this scene existed.
 */
#include "frontend/event/EnterEventMode.h"

#include "core/Constants.h"
#include "engine/Input.h"
#include "frontend/event/EventModeChooser.h"

void EnterEventMode::ToggleEventMode(bool onoff) {
    Constants::DemoBuild = onoff;
    // With no instance the flag still changes, and the next Start picks it up.
    if (EnterEventMode* self = Instance.get())
        if (engine::GameObject* label = self->EventModeText.get()) label->SetActive(onoff);
    if (onoff) Constants::LocalControlScheme = ControlSchemes::NineButton;
}

void EnterEventMode::Start() {
    Instance = this;
    if (engine::GameObject* label = EventModeText.get()) label->SetActive(Constants::DemoBuild);
}

void EnterEventMode::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::O) && Input::GetKey(KeyCode::LeftShift) && Input::GetKey(KeyCode::LeftControl))
        EventModeChooser::Toggle();
}

void EnterEventMode::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
