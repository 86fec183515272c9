#pragma once
// The energy role of an independent shop: it does not connect on the side it faces, and it sends
// the refund of a block sold to it toward the banks as a burst of balls, the first at once, then
// one every 0.035 s. Balls reaching it (its purchases) carry nothing: it was paid at the bank.

#include "arena/energy/EnergyBallSource.h"

class ShopEnergon : public EnergyBallSource {
public:
    void SetFacing(Direction facing) override { DontConnectInTheseDirections = {facing}; }
    void Startup(Block& blok) override;
    void RequestBalls(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                      const MyDel& onlaunch) override;
};
