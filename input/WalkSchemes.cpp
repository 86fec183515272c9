/*
 * Translates direction, stick and action input into calls on the driven player. Walking input
 * passes through Idle and is dropped during a step or turn wait, while actions and free movement
 * go straight through Me.
 */
#include "input/WalkSchemes.h"

#include "core/Constants.h"
#include "core/DirectionTools.h"

void Pokemon::AxisOne(Direction dir) {
    SchemePlayer* me = Idle();
    if (!me) return;
    // Tested before FirstFreeFrame, so a reversal stops the walk even as a step ends.
    if (Constants::GetControlBool(ControlPrefs::StopOnReverse) &&
        dir == DirectionTools::Reverse(me->Facing()))
        me->LocalTurn(dir);
    else if (me->FirstFreeFrame())
        TurnAndMove(dir);
    else if (dir == me->Facing())
        me->LocalMove(dir);
    else
        me->LocalTurn(dir);
}

void Pokemon::ActionPressed() {
    Me().Action();
}

void Analog::AxisOneStick(Direction dir) {
    if (Idle()) TurnAndMove(dir);
}

void Analog::SmallAxis(Direction dir) {
    if (SchemePlayer* me = Idle()) me->ActualTurn(dir, true, false);
}

void Analog::ActionPressed() {
    Me().Action();
}

void FreeMoveScheme::FreeAxis(engine::Vector2 stickvecNormal, float magnitude, float turnthresh,
                              float movemin, float movemax) {
    Me().MoveFree(stickvecNormal, magnitude, turnthresh, movemin, movemax);
}

void FreeMoveScheme::ActionPressed() {
    Me().Action();
}
