#pragma once
// The editor's keyboard shortcuts are ignored while a text field has the focus, so a name typed
// into the save dialog never deletes, copies, recolours or scrolls anything.

#include "engine/KeyCodes.h"

struct EditorKeys {
    EditorKeys() = delete;

    static bool TextFieldHasFocus();
    // The key went down this frame and no text field has the focus.
    static bool Pressed(engine::KeyCode key);
    static bool Held(engine::KeyCode key);
};
