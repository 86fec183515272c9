/*
 * Opens the tuning overlay as a child of this object and closes it by clearing the children. The
 * flag tweak records which of the two comes next, so opening and closing must both go through
 * ToggleTweak.
 */
#include "input/tweak/EnterTweak.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "input/tweak/PanelWidgets.h"

void EnterTweak::Update() {
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(engine::KeyCode::U))
        ToggleTweak();
}

void EnterTweak::ToggleTweak() {
    tweak = !tweak;
    if (tweak) {
        const std::string& name =
            Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->TweakControlsAndroid : Prefabs().TweakControlsAndroid;
        engine::Instantiate(name, &transform());
    } else {
        // Clears every child, so nothing else should be kept under this object.
        widgets::ClearChildren(transform());
        // What was tried in the overlay is on the device already; the backend hears it once.
        SaveAndLoadControlPrefs::SendPendingToBackend();
    }
}

void EnterTweak::ResetTweak() {
    EnterTweak* overlay = Instance.get();
    if (!overlay || !overlay->tweak) return;
    // The first call closes the overlay, which also sends pending changes to the backend; the
    // second builds it anew.
    overlay->ToggleTweak();
    overlay->ToggleTweak();
}
