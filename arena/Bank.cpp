/*
 * Drives the ball display of a base's bank. Init lays out the holes and starts a timed fill,
 * ChangeEnergy replaces whatever the fill had reached with an exact amount, and Die bursts the
 * holes and shuts out later changes. Without a display the calls still run but show nothing.
 */
#include "arena/Bank.h"

#include "arena/receptacles/Receptacles.h"
#include "engine/Transform.h"

void Bank::Init(int startingAmount, const ColourPalette& pal) {
    if (Receptacles* display = _Receptacles.get()) {
        const engine::GameObject* top = TopofHoles.get();
        const engine::GameObject* right = RightMostHole.get();
        // The marker spans a whole column, so seven rows leave six gaps: a top marker at 2.52
        // gives 0.42 per row. Across, five holes leave four gaps, hence the quarter: 0.76 gives
        // 0.19.
        const float ygap = top ? top->transform().localPosition().y / (Rows - 1) : 0;
        const float xgap = right ? right->transform().localPosition().x * 0.25f : 0;
        display->InitBank(transform().position(), ygap, xgap, pal, Rows);
    }
    StartRoutine(FillUp(startingAmount));
}

engine::Routine Bank::FillUp(int amount) {
    for (int ball = 0; ball < amount; ++ball) {
        if (Receptacles* display = _Receptacles.get()) display->BallArrived(engine::Vector3::zero());
        co_await engine::WaitSeconds(FillUpBallInterval);
    }
}

void Bank::ChangeEnergy(int amount, int targetamount, const engine::Vector3& tofrom) {
    (void)amount;  // the target says it all
    if (dead) return;
    // The display now shows the real amount: a fill still running would count its balls twice.
    StopAllRoutines();
    if (Receptacles* display = _Receptacles.get()) display->SetBallAmount(targetamount, tofrom);
}

void Bank::Die() {
    if (dead) return;
    dead = true;
    StopAllRoutines();
    if (Receptacles* display = _Receptacles.get()) display->Splode();
}
