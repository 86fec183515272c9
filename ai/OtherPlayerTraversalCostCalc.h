#pragma once
// On a player object: when that player is a computer player, registers itself with its controller
// and tells it what stepping onto a square held by another player costs (the longer that player
// has stood still, the dearer; impassable after 6 s). On a person's object it does nothing.

#include <optional>

#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AIController;

class OtherPlayerTraversalCostCalc : public engine::Component {
public:
    engine::Handle<AIController> Controller;

    // The cost for the first other player standing on the square; 1 when nobody does.
    std::optional<float> GetOtherPlayerTraversalCost(Coord cord) const;
    // None (impassable) once that player has not moved for more than 6 s.
    std::optional<float> GetOtherPlayerTraversalCost(int playernum) const;
    // Seconds since that player last changed square; 0 for one that is not in the arena.
    static float HaventMovedTime(int playernum);

protected:
    void Start() override;
};
