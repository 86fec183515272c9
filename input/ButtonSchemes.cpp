/*
 * Turns direction and action presses into steps, turns and actions of one player. First-axis
 * presses go through Idle and are dropped when it gives null, while second-axis turns and actions
 * go straight to Me. The flags that some schemes keep rely on each press being followed by its
 * release call.
 */
#include "input/ButtonSchemes.h"

#include "core/Constants.h"

void Classic5Button::AxisOne(Direction dir) {
    SchemePlayer* me = Idle();
    if (!me) return;
    if (dir == me->Facing())
        me->LocalMove(dir);
    else
        me->LocalTurn(dir);
}

void Classic5Button::ActionPressed() {
    Me().Action();
}

void Advanced5Button::AxisOne(Direction dir) {
    SchemePlayer* me = Idle();
    if (!me) return;
    if (ActionIsDown)
        me->ActualTurn(dir, true, false);
    else
        me->LocalMove(dir);
}

void Advanced5Button::ActionPressed() {
    // Remembers that this press already acted, so its release does not act a second time and put
    // down what was just picked up. With full hands the flag stays false and the release acts.
    if (!Me().AreYeHoldin()) {
        PickedUpOnDown = true;
        Me().Action();
    }
    ActionIsDown = true;
}

void Advanced5Button::ActionReleased() {
    if (!PickedUpOnDown) Me().Action();
    ActionIsDown = false;
    PickedUpOnDown = false;
}

void SixButton::AxisOne(Direction dir) {
    SchemePlayer* me = Idle();
    if (!me) return;
    // The two flags must differ: hold down with InvertHold off turns, hold down with it on steps.
    const bool turnInPlace = holdIsDown != Constants::GetControlBool(ControlPrefs::InvertHold);
    if (turnInPlace)
        me->ActualTurn(dir, true, false);
    else
        me->LocalMove(dir);
}

void SixButton::ActionPressed() {
    Me().Action();
}

void NineButton::AxisOne(Direction dir) {
    if (SchemePlayer* me = Idle()) me->LocalMove(dir);
}

void NineButton::AxisTwo(Direction dir) {
    Me().ActualTurn(dir, true, false);
}

void NineButton::ActionPressed() {
    if (actiondown) return;
    Me().Action();
    actiondown = true;
}

void EightButton::AxisOne(Direction dir) {
    if (SchemePlayer* me = Idle()) me->LocalMove(dir);
}

void EightButton::AxisTwo(Direction dir) {
    Me().ActualTurn(dir, true, false);
    Me().Action();
}
