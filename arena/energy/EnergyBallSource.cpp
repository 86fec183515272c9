/*
 * Emits energy balls from a ring of slots. ClearBalls sets the old plan aside and opens an empty
 * one, RequestBalls fills it, and ReleaseBalls walks round it at its own pace. Emitting leaves a
 * slot filled, so a plan repeats until ClearBalls or Stop replaces it. EmitBurst sends its balls
 * without touching the plan.
 */
#include "arena/energy/EnergyBallSource.h"

#include <utility>

#include "arena/Block.h"
#include "arena/energy/EnergyBall.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Time.h"

void EnergyBallSource::Stop() {
    EnergyBlock::Stop();
    NewPlan();
    currentBallIndex = 0;
    nextslot = 0;
}

void EnergyBallSource::ClearBalls() {
    // The swap hands the older buffer to NewPlan, which overwrites it.
    std::swap(ballsToEmitCopy, ballsToEmit);
    NewPlan();
    // New requests look for room from the slot that is emitted next.
    nextslot = currentBallIndex;
}

void EnergyBallSource::NewPlan() {
    ballsToEmit.assign(static_cast<std::size_t>(std::max(Multiplier, 1)), std::nullopt);
    totalballs = 0;
}

void EnergyBallSource::RequestBalls(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                                    const MyDel& onlaunch) {
    (void)grid;
    if (totalballs >= Multiplier || amount <= 0) return;
    const EnergyBallInfo record{path, onlaunch, &dest};
    const int slots = static_cast<int>(ballsToEmit.size());
    int placed = 0;
    const int copied = std::min(slots, static_cast<int>(ballsToEmitCopy.size()));
    // With a previous plan of A, B, A and an empty slot, two balls for A go to slots 0 and 2
    // again.
    for (int i = 0; i < copied; ++i) {
        if (!ballsToEmitCopy[i] || ballsToEmitCopy[i]->LastCell() != dest.Position) continue;
        ballsToEmit[i] = record;
        ++totalballs;
        if (++placed == amount) return;
    }
    for (int attempt = 0; attempt < Multiplier; ++attempt) {
        // The plan may have shrunk since the cursor was last wrapped.
        nextslot %= slots;
        if (ballsToEmit[nextslot]) {
            nextslot = (nextslot + 1) % slots;
            continue;
        }
        ballsToEmit[nextslot] = record;
        ++totalballs;
        if (++placed == amount) return;
    }
}

void EnergyBallSource::EmitThisBall(const EnergyBallInfo& info) {
    static const std::string defaultName = "EnergyBall";
    const std::string& name =
        Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->EnergyBall : defaultName;
    const Block* source = GetBlock();
    EnergyBall::Launch(name, info, source ? source->TeamNum : 0);
}

engine::Routine EnergyBallSource::ReleaseBalls() {
    const float sinceLast = engine::Time::timeSinceLevelLoad() - TimeLastEmitted;
    // Keeps the spacing across a restart: 0.2 s after the last ball, with 0.5 s between balls, it
    // waits 0.3 s.
    if (sinceLast < betweenBallsTime) co_await engine::WaitSeconds(betweenBallsTime - sinceLast);
    currentBallIndex = 0;
    for (;;) {
        if (totalballs <= 0) {
            currentBallIndex = 0;
            co_await engine::NextFrame();
            continue;
        }
        const int slots = static_cast<int>(ballsToEmit.size());
        currentBallIndex %= slots;
        if (ballsToEmit[currentBallIndex]) {
            const EnergyBallInfo record = *ballsToEmit[currentBallIndex];  // the emission may change the plan
            EmitThisBall(record);
            TimeLastEmitted = engine::Time::timeSinceLevelLoad();
        }
        // An empty slot uses up its turn too: one ball in 4 slots at 0.5 s goes out every 2 s.
        currentBallIndex = (currentBallIndex + 1) % slots;
        co_await engine::WaitSeconds(betweenBallsTime);
    }
}

// The record is taken by value because the routine outlives the call that starts it.
engine::Routine EnergyBallSource::EmitBurst(EnergyBallInfo info, int amount, float firstWait,
                                            float interval) {
    if (firstWait > 0) co_await engine::WaitSeconds(firstWait);
    for (int ball = 0; ball < amount; ++ball) {
        EmitThisBall(info);
        if (ball + 1 < amount) co_await engine::WaitSeconds(interval);
    }
}
