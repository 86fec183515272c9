/*
 * Carries out the leaf steps of a plan by reading the player's state each frame, pressing a
 * direction or the action button, and reporting through ImDone. Steps that repeat are bounded by a
 * count or a time limit, so a blocked walk or a missing income ends in failure instead of holding
 * the plan. Getting and placing a block are judged by the hand before and after the press.
 */
#include "ai/AITasksPrimitive.h"

#include <cstdlib>

#include "ai/AIController.h"
#include "ai/PathFinder.h"
#include "arena/Block.h"
#include "arena/Buyable.h"
#include "arena/Infrastructure.h"
#include "arena/build/Build.h"
#include "core/Tools.h"
#include "engine/Time.h"
#include "match/Move.h"

std::string DescribeAt(const char* name, Coord square) { return std::string(name) + "(" + square.ToString() + ")"; }

const char* ThingName(Things ting) {
    const auto names = EnumNames(Things{});
    const auto index = static_cast<std::size_t>(ting);
    return index < names.size() ? names[index] : "?";
}

AITaskMove::AITaskMove(AIController& controller, AITask* parent, Coord destpos, bool stopOneShy)
    : AITask(controller, parent), destination(destpos), StopOneShy(stopOneShy) {}

std::string AITaskMove::Describe() const { return DescribeAt(StopOneShy ? "MoveNextTo" : "Move", destination); }

void AITaskMove::Update() {
    const ::Move* move = Controller.GetMove();
    if (!move) return ImDone(false);
    timeTillMove -= engine::Time::deltaTime();
    // Both the timer and the current step must finish before the next press. With a movement time
    // of 0.25 s and frames of 0.1 s, the third frame after a press is the first that may press
    // again.
    if (timeTillMove > 0 || move->Moving) return;
    Move();
    timeTillMove = Controller.MovementTime();
}

void AITaskMove::Move() {
    ::Move& move = *Controller.GetMove();
    const Coord here = Controller.Cell();
    // Arrival is tested before obstruction, so standing on the target succeeds. Stopping short
    // accepts a distance of 0 or 1: for (5, 5), (5, 4) is close enough but the diagonal (4, 4) is
    // not.
    if ((StopOneShy && (destination - here).ManhattanDist() < 2) || here == destination) return ImDone(true);
    if (!StopOneShy && !Controller.IsThisSquareFreeOfSolids(destination)) return ImDone(false);
    if (move.haventMovedTime > StallSeconds) {
        // The counter belongs to the player's Move, not to this task; left as it is, it would fail
        // the next walk at once.
        move.haventMovedTime = 0;
        return ImDone(false);
    }
    if (++presses_ > MaxSteps) return ImDone(false);
    // Searching anew for each step takes in blocks placed since the last one. The path starts at
    // the current square, so path[1] is the next step, and a path ending elsewhere is refused.
    const std::vector<Coord> path = Controller._PathFinder->GetPathFromTo(here, destination);
    if (path.size() < 2 || path.back() != destination) return ImDone(false);
    Controller.Press(Controller.GetDirectionToHere(path[1]));
}

AITaskTurn::AITaskTurn(AIController& controller, AITask* parent, Coord facethis)
    : AITask(controller, parent), FaceThis(facethis) {}

std::string AITaskTurn::Describe() const { return DescribeAt("Turn", FaceThis); }

void AITaskTurn::Update() {
    const ::Move* move = Controller.GetMove();
    if (!move) return ImDone(false);
    const Direction dir = Controller.GetDirectionToHere(FaceThis);
    if (dir == move->Facing) return ImDone(true);
    if (move->Moving) return;
    // Three presses are allowed; needing a fourth fails the turn.
    if (++presses_ > MaxPresses) return ImDone(false);
    Controller.Press(dir);
}

void AITaskAction::Update() {
    Controller.PressAction();
    ImDone(true);
}

void AITaskGetBlock::Update() {
    const Build* build = Controller.GetBuild();
    // A full hand fails before the press, since the same button also places and sells.
    if (!build || build->AreYeHoldin()) return ImDone(false);
    Controller.PressAction();
    ImDone(build->AreYeHoldin());
}

AITaskPlaceBlock::AITaskPlaceBlock(AIController& controller, AITask* parent, Coord square)
    : AITask(controller, parent), site(square) {}

std::string AITaskPlaceBlock::Describe() const { return DescribeAt("PlaceBlock", site); }

void AITaskPlaceBlock::Update() {
    ::Move* move = Controller.GetMove();
    const Build* build = Controller.GetBuild();
    if (!move || !build || !Controller.IsThisSquareFreeOfSolids(site)) return ImDone(false);
    if (move->haventMovedTime > AITaskMove::StallSeconds) {
        move->haventMovedTime = 0;
        return ImDone(false);
    }
    if (!build->AreYeHoldin()) return ImDone(false);
    // The press takes no square: the earlier walk and turn must have aimed the cursor at the site,
    // which is used here just to check that it is free.
    Controller.PressAction();
    ImDone(!build->AreYeHoldin());
}

AITaskWaitTillICanAffordThisBlock::AITaskWaitTillICanAffordThisBlock(AIController& controller, AITask* parent,
                                                                     Things ting)
    : AITask(controller, parent), whattoget(ting) {}

std::string AITaskWaitTillICanAffordThisBlock::Describe() const {
    return std::string("WaitToAfford(") + ThingName(whattoget) + ")";
}

void AITaskWaitTillICanAffordThisBlock::Update() {
    // The price is tested first, so a sufficient bank succeeds even with no income. Short by 10
    // with a positive flow, the task waits; with a flow of 0 it fails at once.
    if (Controller.MoneyInBank() >= Buyable::GetPrice(whattoget)) return ImDone(true);
    waited_ += engine::Time::deltaTime();
    if (Controller.NetBankEnergyFlow() <= 0 || waited_ > MaxWaitSeconds) ImDone(false);
}
