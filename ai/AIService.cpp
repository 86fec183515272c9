/*
 * Links the rest of the game to the computer players by player number. AddAIController attaches
 * and initialises a controller; the other calls look it up again through ControllerOf and pass the
 * request on. A request for a player without a controller is dropped silently, so callers need not
 * know who is a computer player.
 */
#include "ai/AIService.h"

#include <memory>

#include "ai/AIController.h"
#include "ai/OtherPlayerTraversalCostCalc.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "match/Player.h"

void AIService::Install() { Service<AIServices>::Install(std::make_unique<AIService>()); }

// The cast gives null for a component that is not an AIController, just as for a missing arena or
// player.
AIController* AIService::ControllerOf(int playernum) {
    const Player* player = Refs::Ref ? Refs::Ref->GetPlayer(playernum) : nullptr;
    return player ? dynamic_cast<AIController*>(player->_AIController.get()) : nullptr;
}

engine::Component* AIService::AddAIController(PlayerBase& player) {
    auto* playa = dynamic_cast<Player*>(&player);
    if (!playa) return nullptr;
    engine::GameObject& object = *playa->gameObject();
    auto* controller = object.AddComponent<AIController>();
    // A cost component already on the object is reused, so there is no second one.
    if (!object.GetComponent<OtherPlayerTraversalCostCalc>()) object.AddComponent<OtherPlayerTraversalCostCalc>();
    controller->Init(*playa);
    return controller;
}

void AIService::DefenseBlockSploded(int ownerPlayerNum, Coord pos) {
    if (AIController* controller = ControllerOf(ownerPlayerNum)) controller->DefenseBlockSploded(pos);
}

void AIService::BuyThis(int playernum, Things whattobuy) {
    if (AIController* controller = ControllerOf(playernum)) controller->BuyThis(whattobuy);
}

void AIService::PlaceHere(int playernum, Coord here) {
    if (AIController* controller = ControllerOf(playernum)) controller->PlaceHere(here);
}

void AIService::BuildSecondReactor(int playernum, Coord wallpos, Coord reactpos) {
    if (AIController* controller = ControllerOf(playernum)) controller->BuildSecondReactor(wallpos, reactpos);
}

void AIService::PlayOn(int playernum) {
    if (AIController* controller = ControllerOf(playernum)) controller->PlayOn();
}

void AIService::GoHere(int playernum, Coord here) {
    if (AIController* controller = ControllerOf(playernum)) controller->GoHere(here);
}

// A player without a controller counts as passive too.
bool AIService::IsPassive(int playernum) const {
    const AIController* controller = ControllerOf(playernum);
    return !controller || !controller->CurrentTask;
}
