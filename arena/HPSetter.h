#pragma once
// Hit points of a block by kind. Bases do not use it: their parts pass damage to the base.

#include "core/Things.h"

struct HPSetter {
    HPSetter() = delete;

    static float GetHP(Things thing);
    // Walls and every kind without an entry of its own: weaker in the tutorial missions.
    static float GetWallHp();
};
