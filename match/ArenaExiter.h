#pragma once
// Leaves the practice arena for the menu, stopping hosting or the matchmaking search first.

class ArenaExiter {
public:
    void ExitScene();
    // The practice arena's exit tile was stepped on.
    void SteppedOn(int nuthin);
};
