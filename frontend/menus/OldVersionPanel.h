#pragma once
// The notice a client older than the server's version meets instead of the online menu: what is
// wrong, what to do, and the way back to the play menu.

struct OldVersionPanel {
    OldVersionPanel() = delete;

    // Registers the menus' old-version template.
    static void Register();
};
