/*
 * Gates the editor's key input: Pressed and Held both go through EditingPaused, so a further
 * reason to pause belongs there and reaches both.
 */
#include "editor/EditorKeys.h"

#include "editor/SaveMapButton.h"
#include "engine/Input.h"
#include "engine/UISelectables.h"

bool EditorKeys::DialogOpen() {
    return SaveMapModal::Instance != nullptr;
}

bool EditorKeys::EditingPaused() {
    return DialogOpen() || engine::InputField::AnyFocused();
}

bool EditorKeys::Pressed(engine::KeyCode key) {
    return engine::Input::GetKeyDown(key) && !EditingPaused();
}

bool EditorKeys::Held(engine::KeyCode key) {
    return engine::Input::GetKey(key) && !EditingPaused();
}
