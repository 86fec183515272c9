#include "input/touch/OnscreenControls.h"

#include "core/Constants.h"

void ShowOrHideMobileOnscreenControls::SchemeChanged() {
    if (ShowOrHideMobileOnscreenControls* controls = Instance.get()) controls->Apply();
}

void ShowOrHideMobileOnscreenControls::Awake() { Instance = this; }

// As the scene starts rather than as it wakes, so that the scene builder has handed it the pad.
void ShowOrHideMobileOnscreenControls::Start() { Apply(); }

void ShowOrHideMobileOnscreenControls::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ShowOrHideMobileOnscreenControls::Apply() {
    if (engine::GameObject* dpad = Dpad.get()) dpad->SetActive(Constants::LocalControlScheme == ControlSchemes::Pokemon);
}

void EnableDisableFingers::Start() {
    if (engine::GameObject* thumb = Thumb.get()) thumb->SetActive(true);
}
