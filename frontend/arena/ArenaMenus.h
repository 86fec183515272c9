#pragma once
// The menus of the arena: the in-match menu that Escape opens, and the rows of the win/lose
// screens. Each is its own builder with its own menu controls, in canvas pixels low in the middle
// of the screen, and lives with the arena scene.

class MenuSpawner;

struct ArenaMenus {
    ArenaMenus() = delete;

    // The in-match menu (ExitMatch) from its template; input goes to the menu.
    static void OpenInMatchMenu();
    // The builder of the win/lose rows, made on first use in each arena.
    static MenuSpawner& WinLoseSpawner();
    // What every arena scene gets from the front end: the Escape handling, the controls-tweak
    // overlay and the event system for its menus.
    static void AddToArena();

    static constexpr float InMatchMenuY = 420;  // canvas pixels from the bottom
    static constexpr float WinLoseMenuY = 190;
};
