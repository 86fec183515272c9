#pragma once
// Analog movement for the free-movement control scheme: the character glides with the stick and
// always occupies the cell its rounded position falls in. It stops at the centre of its cell
// toward a blocked neighbour and slides along walls; cell changes reach the peers and the
// recording as ordinary steps.

#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class Player;

class FreeMove : public engine::Component {
public:
    engine::Handle<Player> _Player;

    // One frame of stick input: the stick's unit direction, its length, the turn threshold and
    // the lengths below which nothing moves and from which it moves at full speed (one cell per
    // MoveTime).
    void MoveFree(engine::Vector2 normalisedstickvec, float magnitude, float turnthresh, float movemin,
                  float movemax);
    void Turn(engine::Vector2 normalisedstickvec, float magnitude, float turnthresh);
    // Holds the character at its cell's centre on each axis that heads toward a blocked neighbour.
    void Collision();
};
