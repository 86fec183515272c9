#pragma once
// Whether an enemy beam reaches the three shop squares in front of the base (the built-in arena's
// base rows 4 to 6), and where a wall against it goes.

#include "core/Coord.h"

class AIController;
class Zaptor;

struct AIToolIsBaseUnderAttack {
    AIToolIsBaseUnderAttack() = delete;

    static constexpr int BaseYPositions[] = {4, 5, 6};
    static constexpr int XposRight = 15;
    static constexpr int XposLeft = 1;

    // The first enemy turret whose beam covers one of the squares, from row 4 up; null when none.
    static Zaptor* GetEnemyZaptorFiringOnMyBase(const AIController& controller);
    // spacing columns in front of the base squares, in the enemy turret's row.
    static Coord DetermineDefenseBlockPos(const Zaptor& EnemyZaptorFiringOnMyBase, const AIController& controller,
                                          int spacing);
};
