/*
 * Prices a square in three steps: the square gives the number of another player on it, the number
 * gives that player's standing time, and MovementCosts turns the time into a cost. The lookup by
 * square answers 1 until Start has found a controller.
 */
#include "ai/OtherPlayerTraversalCostCalc.h"

#include "ai/AIController.h"
#include "core/MovementCosts.h"
#include "core/References.h"
#include "match/Move.h"
#include "match/Player.h"

void OtherPlayerTraversalCostCalc::Start() {
    AIController* controller = gameObject()->GetComponent<AIController>();
    if (!controller) return;
    Controller = controller;
    controller->_OtherPlayerTraversalCostCalc = this;
}

std::optional<float> OtherPlayerTraversalCostCalc::GetOtherPlayerTraversalCost(Coord cord) const {
    const AIController* controller = Controller.get();
    if (!controller || !Refs::Ref) return 1.0f;
    const std::optional<int> other = Refs::Ref->_SolidsGrid.GetOtherPlayerHere(cord, controller->PlayerNum());
    return other ? GetOtherPlayerTraversalCost(*other) : std::optional<float>(1.0f);
}

std::optional<float> OtherPlayerTraversalCostCalc::GetOtherPlayerTraversalCost(int playernum) const {
    return MovementCosts::CostOfPlayerStandingFor(HaventMovedTime(playernum));
}

// Static, so PathFinder can ask without holding this component. A missing arena, player or Move
// gives 0, which reads like a player who has just moved.
float OtherPlayerTraversalCostCalc::HaventMovedTime(int playernum) {
    const Player* other = Refs::Ref ? Refs::Ref->GetPlayer(playernum) : nullptr;
    const Move* move = other ? other->_Move.get() : nullptr;
    return move ? move->haventMovedTime : 0.0f;
}
