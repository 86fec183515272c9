/*
 * Polls the keys each frame and opens the menu on the frame M goes down, so holding the keys does
 * not open it again.
 */
#include "frontend/menus/EnterJoinHostSpectate.h"

#include "engine/Input.h"
#include "engine/UISelectables.h"
#include "frontend/menus/MenuDelegates.h"

void EnterJoinHostSpectate::JoinHostSpectate() { MenuDelegates::JoinHostSpectate(); }

void EnterJoinHostSpectate::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::M) && engine::Input::GetKey(engine::KeyCode::LeftShift) &&
        !engine::InputField::AnyFocused())
        JoinHostSpectate();
}
