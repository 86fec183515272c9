/*
 * Closes the open menu; Instance is cleared last because Destroy needs its game object.
 */
#include "match/InMatchMenu.h"

#include "core/services/InputServices.h"
#include "engine/World.h"

void InMatchMenu::ExitMenu() {
    if (!Instance) return;
    Input().SetControllingWhat(ControllingWhat::Character);
    engine::Destroy(Instance->gameObject());
    Instance = nullptr;
}
