#include "arena/Bank.h"

void Bank::Init(int startingAmount, const ColourPalette& pal) {
    Palette = pal;
    StartRoutine(FillUp(startingAmount));
}

engine::Routine Bank::FillUp(int amount) {
    for (int ball = 0; ball < amount; ++ball) {
        if (!dead) ++ShownEnergy;
        co_await engine::WaitSeconds(FillUpBallInterval);
    }
}

void Bank::ChangeEnergy(int amount, int targetamount, const engine::Vector3& tofrom) {
    (void)amount, (void)tofrom;  // the balls' flight is the display's
    if (!dead) ShownEnergy = targetamount;
}

void Bank::Die() {
    if (dead) return;
    dead = true;
    StopAllRoutines();
}
