#pragma once
// A player's grid stepping and facing. Stepping, turning and their messages come with the
// movement task; the player sets the facing it spawns with.

#include "core/Direction.h"
#include "engine/Component.h"

class Move : public engine::Component {
public:
    bool Immobile = false;        // may turn but not step
    bool Moving = false;          // a step glides, or the wait after a turn runs
    Direction Facing = Direction::Right;
    bool FirstFreeFrame = false;  // from the end of a step's glide until the next frame
    float haventMovedTime = 0;    // scaled seconds since the last change of cell

    // Faces the centre: a left player faces right, a right player left.
    void Initialise(LeftRight lr) { Facing = lr == LeftRight::Left ? Direction::Right : Direction::Left; }
};
