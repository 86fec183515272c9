#include "editor/EditorKeys.h"

#include "editor/SaveMapButton.h"
#include "engine/Input.h"
#include "engine/UISelectables.h"
#include "engine/World.h"

namespace {

bool TextFieldHasFocus() {
    for (const engine::InputField* field : engine::FindObjectsOfType<engine::InputField>())
        if (field->isFocused()) return true;
    return false;
}

}  // namespace

bool EditorKeys::DialogOpen() {
    return SaveMapModal::Instance != nullptr;
}

bool EditorKeys::EditingPaused() {
    return DialogOpen() || TextFieldHasFocus();
}

bool EditorKeys::Pressed(engine::KeyCode key) {
    return engine::Input::GetKeyDown(key) && !EditingPaused();
}

bool EditorKeys::Held(engine::KeyCode key) {
    return engine::Input::GetKey(key) && !EditingPaused();
}
