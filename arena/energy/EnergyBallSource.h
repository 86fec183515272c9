#pragma once
// An energy role that emits energy balls: reactors, bank entries and independent shops. It holds an
// emission plan, a ring of Multiplier slots that each contract cycle fills with requests, and a
// routine that emits the slot under its cursor every betweenBallsTime seconds. A destination keeps
// the slot it had in the previous plan. Banks and shops override the request and emit bursts.

#include <optional>
#include <vector>

#include "arena/EnergyBlock.h"
#include "arena/energy/EnergyBallInfo.h"
#include "engine/Routine.h"

class EnergyBallSource : public EnergyBlock {
public:
    using Plan = std::vector<std::optional<EnergyBallInfo>>;

    int Multiplier = 1;  // slots of the plan: a reactor's output per cycle and its balls per 2 s
    float betweenBallsTime = 0;
    int currentBallIndex = 0;   // the slot the emission routine looks at next
    int totalballs = 0;         // balls placed in the current plan
    int nextslot = 0;           // where the next request starts looking for room
    float TimeLastEmitted = 0;  // scaled time since the scene loaded, at the last emission
    Plan ballsToEmit = Plan(1);
    Plan ballsToEmitCopy;  // the previous plan

    // Also a fresh empty plan with its cursor, count and next slot back at 0.
    void Stop() override;
    // Keeps the plan as the previous one and starts an empty one at the emission cursor.
    void ClearBalls() override;
    // Places up to amount records: first in the slots that held this destination in the previous
    // plan, then in free slots from nextslot on. What is not placed is dropped; a full plan takes none.
    void RequestBalls(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                      const MyDel& onlaunch) override;
    // Makes one ball at the path's first cell.
    virtual void EmitThisBall(const EnergyBallInfo& info);

protected:
    // Emits the plan's slot at the cursor each turn; idles a frame at a time while the plan is empty.
    engine::Routine ReleaseBalls();
    // Emits amount balls of one record: after firstWait, then one every interval.
    engine::Routine EmitBurst(EnergyBallInfo info, int amount, float firstWait, float interval);
    void NewPlan();
};
