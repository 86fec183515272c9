#pragma once
// The templates of the controls menus: the controls menu panel (key binds, scheme and tuning
// tabs), the arena's tuning overlay, the tuning panel's rows, separator and reset button, and the
// key-bind list's rows.

struct ControlsMenuTemplates {
    ControlsMenuTemplates() = delete;

    static constexpr const char* KeyBindTitle = "KeyBindTitle";
    static constexpr const char* KeyBindRow = "KeyBindRow";

    static void Register();
    // Everything shown from the live values again: the key-bind list, the tuning rows and the
    // scheme outlines (after a reset or a scheme change).
    static void RefreshAll();
};
