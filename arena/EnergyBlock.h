#pragma once
// The energy role of a block (pipes, reactors, bank entries, independent shops, turrets, price
// slots), reached from the block as its Energon. Each role joins its team's energy grids when its
// block is initialised and leaves them when the block leaves the arena grid. The base behaviour of
// every operation is the pipe's: it connects, carries balls and does nothing in the contract cycle.

#include <vector>

#include "arena/energy/EnergyBallInfo.h"
#include "core/Callbacks.h"
#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Block;
class EnergyGrid;
class EnergyLines;

class EnergyBlock : public engine::Component {
public:
    // The grid this element belongs to; null while it belongs to none. Owned by the team's
    // EnergyGrids, which clears it before a grid goes.
    EnergyGrid* EGridImIn = nullptr;
    engine::Handle<EnergyLines> ConnectionLines;
    engine::Handle<Block> block;  // the block it serves, set by Startup
    // Energy held uncommitted in the current cycle: a reactor's production no consumer has taken.
    int MyEnergy = 0;
    // A consumer's part of its current demand that banks are delivering; the bank clears it when
    // its delivery is over.
    int EnergyDueFromBank = 0;
    bool StartedUp = false;
    bool NoConnectionLines = false;  // its connection lines never show
    // Directions in which this element does not connect (a map pipe's letters, a shop's facing...).
    std::vector<Direction> DontConnectInTheseDirections;

    virtual void SetFacing(Direction facing) { (void)facing; }
    // Keeps the block and marks the role started; a block without art hides its lines.
    virtual void Startup(Block& blok);
    // Lines off, the role's timed work stopped, no longer started.
    virtual void Stop();
    // Tells the block's art whether the element counts as connected (more than one line on).
    virtual void Connect(int activeConnections);
    // One energy ball reached the element's cell.
    virtual void BallArrived() {}
    // A peer's or a replay's ball arrived (a turret starts firing).
    virtual void RemoteBallArrived() {}
    virtual void BallSent() {}
    // The contract cycle, in this order for every element: production into the grid's energy,
    // consumption from it, and the reactors' surplus to the banks.
    virtual void ProduceEnergy(int& energy) { (void)energy; }
    virtual void ConsumeEnergy(int& energy, bool bankConnected, EnergyGrid& mygrid) {
        (void)energy, (void)bankConnected, (void)mygrid;
    }
    // What it takes from the grid's production per cycle in the income count (a muzzle turret's shot).
    virtual int EnergyUsedPerCycle() const { return 0; }
    // Sends MyEnergy toward banks with room, then holds nothing.
    virtual void SendExcessEToBank(EnergyGrid& mygrid);
    // Ball sources start a new emission plan every cycle.
    virtual void ClearBalls() {}
    // A source is asked for amount balls along path (source cell first) to dest.
    virtual void RequestBalls(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                              const MyDel& onlaunch) {
        (void)path, (void)amount, (void)dest, (void)grid, (void)onlaunch;
    }

    // What a grid lists the element as besides an element: a bank entry or a reactor.
    virtual bool IsBankEntry() const { return false; }
    virtual bool IsReactor() const { return false; }

    bool ShouldIConnectInThisDirection(Direction dir) const;
    // Makes the connection lines under the block unless it has some.
    void MakeConnectionLines();
    // The block it serves: the one set by Startup, else the block on the same object.
    Block* GetBlock() const;

protected:
    void Awake() override { MakeConnectionLines(); }
};
