/*
 * Measures how fast weak walls disappear by collecting handles to them once and counting at
 * intervals how many still lead to a block.
 */
#include "match/BlocksDestroyedPerSecond.h"

#include <algorithm>
#include <cstdio>

#include "arena/Block.h"
#include "engine/Time.h"
#include "engine/World.h"

void BlocksDestroyedPerSecond::Start() {
    for (Block* block : engine::FindObjectsOfType<Block>())
        if (block->WhatAmI == Things::WeakWall) blocks.emplace_back(block);
    startblocks = static_cast<int>(blocks.size());
    StartRoutine(Measure());
}

engine::Routine BlocksDestroyedPerSecond::Measure() {
    do {
        co_await engine::WaitSeconds(CheckInterval);
    } while (!Check());
}

bool BlocksDestroyedPerSecond::Check() {
    // A handle turns false once its block is gone.
    const auto standing =
        std::count_if(blocks.begin(), blocks.end(), [](const auto& block) { return bool(block); });
    const int destroyed = startblocks - static_cast<int>(standing);
    const float seconds = engine::Time::timeSinceLevelLoad();
    // With 6 walls gone after 30 seconds this is 6 / 30 * 60 = 12. At time zero the rate is 0,
    // which avoids a division by zero.
    const float perMinute = seconds > 0 ? destroyed / seconds * 60 : 0;
    if (Txt) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f", perMinute);
        Txt->text = shown;
    }
    return standing == 0;
}
