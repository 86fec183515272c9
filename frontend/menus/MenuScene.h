#pragma once
// The menu scene "KruvMenu", where the game starts and where every match, replay and editor
// visit returns: the backdrop, the menu builder with its controls and sounds, the music, the
// stored-options loader, the extra buttons of the main menu, and the manager that opens the menu
// asked for.

struct MenuScene {
    MenuScene() = delete;

    static void Register();
    static void Build();
};
