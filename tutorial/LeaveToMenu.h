#pragma once
// Leaving the arena for the main menu, as the menu's quit action does; the missions are forgotten
// on the way, so no tutorial state or music outlives them.

struct LeaveToMenu {
    LeaveToMenu() = delete;

    static void Quit();
};
