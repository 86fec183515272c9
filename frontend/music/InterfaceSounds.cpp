/*
 * Adds sounds to a panel's controls without the panel's code knowing. PanelSounds scans the
 * children and attaches the sound components; these then play through the current MenuSpawner
 * instance, looked up at the moment of each sound.
 */
#include "frontend/music/InterfaceSounds.h"

#include "engine/GameObject.h"
#include "engine/UISelectables.h"
#include "frontend/menus/MenuSpawner.h"

void NUIDing::Ding() {
    if (MenuSpawner* spawner = MenuSpawner::Instance.get()) spawner->PlayActivate();
}

void NUIbeep::Update() {
    const auto* control = GetComponent<engine::Selectable>();
    const bool selected = control && control->isSelected();
    // Beeps once per selection: wasSelected_ holds the last frame's state, so a control that stays
    // selected is silent.
    if (selected && !wasSelected_)
        if (MenuSpawner* spawner = MenuSpawner::Instance.get()) spawner->PlaySelect();
    wasSelected_ = selected;
}

namespace {

// Binds a new ding to the control's event, through a handle: the control may outlive it.
template <class Event>
void DingOn(Event& event, NUIDing& ding) {
    const engine::Handle<NUIDing> self(&ding);
    // The generic parameter list lets one listener fit both the button's click and the toggle's
    // change event.
    event.AddListener([self](auto...) {
        if (NUIDing* sound = self.get()) sound->Ding();
    });
}

}  // namespace

void PanelSounds::LateUpdate() {
    for (engine::Selectable* control : gameObject()->GetComponentsInChildren<engine::Selectable>()) {
        engine::GameObject& object = *control->gameObject();
        // The beep doubles as the mark of a finished control. Without this test a new listener
        // would be added on each frame and the dings would pile up.
        if (object.GetComponent<NUIbeep>()) continue;
        object.AddComponent<NUIbeep>();
        if (auto* button = dynamic_cast<engine::Button*>(control))
            DingOn(button->onClick, *object.AddComponent<NUIDing>());
        else if (auto* toggle = dynamic_cast<engine::Toggle*>(control))
            DingOn(toggle->onValueChanged, *object.AddComponent<NUIDing>());
    }
}
