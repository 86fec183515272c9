#pragma once
// The editor's keyboard shortcuts, its camera keys and its mouse editing rest while the name
// dialog is open or a text field has the focus, so a name typed into the save dialog never
// deletes, copies, recolours, scrolls or paints anything, even once a click has taken the focus
// off the field.

#include "engine/KeyCodes.h"

struct EditorKeys {
    EditorKeys() = delete;

    // The name dialog is open: the mouse edits nothing.
    static bool DialogOpen();
    // The dialog is open or a text field has the focus: the keys edit nothing.
    static bool EditingPaused();
    // The key went down this frame and editing is not paused.
    static bool Pressed(engine::KeyCode key);
    static bool Held(engine::KeyCode key);
};
