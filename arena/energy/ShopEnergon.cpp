/*
 * Makes an independent shop a ball source that acts on request: starting it sets its rates and
 * stops its routines, and each request for a positive amount starts a burst of its own.
 */
#include "arena/energy/ShopEnergon.h"

#include "arena/Block.h"
#include "core/Constants.h"

void ShopEnergon::Startup(Block& blok) {
    if (StartedUp) return;
    EnergyBlock::Startup(blok);
    Multiplier = 9;
    betweenBallsTime = Constants::EProductionRatedPerXSecs / 9.0f;
    StopAllRoutines();
}

void ShopEnergon::RequestBalls(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                               const MyDel& onlaunch) {
    (void)grid, (void)onlaunch;
    if (amount <= 0) return;
    StartRoutine(EmitBurst(EnergyBallInfo{path, {}, &dest}, amount, 0, Constants::ShopEballInterval));
}
