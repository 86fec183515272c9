#include "editor/EditorKeys.h"

#include "engine/Input.h"
#include "engine/UISelectables.h"
#include "engine/World.h"

bool EditorKeys::TextFieldHasFocus() {
    for (const engine::InputField* field : engine::FindObjectsOfType<engine::InputField>())
        if (field->isFocused()) return true;
    return false;
}

bool EditorKeys::Pressed(engine::KeyCode key) {
    return engine::Input::GetKeyDown(key) && !TextFieldHasFocus();
}

bool EditorKeys::Held(engine::KeyCode key) {
    return engine::Input::GetKey(key) && !TextFieldHasFocus();
}
