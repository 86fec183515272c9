#pragma once
// The reactor's energy role. Started on a fuel node it produces every contract cycle as much as the
// node's power gives (1, 3 or 9, rated per 2 s) and emits that many balls every 2 s along the
// paths its consumers and the banks asked for. Anywhere else it stays idle. While it produces, the
// ball inside its look grows toward each emission.

#include "arena/energy/EnergyBallSource.h"
#include "engine/Handle.h"

class BallMaker;
class PgenArt;
class PowerNode;

class Pgen : public EnergyBallSource {
public:
    engine::Handle<BallMaker> _BallMaker;  // in the reactor's look; may be empty
    engine::Handle<PgenArt> _PgenArt;      // the block's art, when it is a reactor look
    bool glewing = false;                  // producing
    engine::Handle<PowerNode> pnode;       // the fuel node under it, while started on one

    bool IsReactor() const override { return true; }
    // Returns at once when already started.
    void Startup(Block& blok) override;
    // Also frees the node's look and hides the growing ball.
    void Stop() override;
    // Adds its output to the grid's energy and holds it as MyEnergy (left-overs are dropped).
    void ProduceEnergy(int& energy) override;
    // The next ball starts to grow as this one leaves.
    void EmitThisBall(const EnergyBallInfo& info) override;
    void StartGlow();
};
