#pragma once
// Frames on the fixed clock for runs that talk to other processes: each frame runs no earlier than
// its time at the pace (60 frames a second times the pace), so that devices keep step.

#include <chrono>
#include <thread>

#include "engine/World.h"

class PacedFrames {
public:
    using Clock = std::chrono::steady_clock;

    PacedFrames(engine::World& world, double pace) : world_(world), frameSeconds_(1.0 / (60.0 * pace)) {}

    void Run() {
        const auto due = start_ + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(frames_ * frameSeconds_));
        std::this_thread::sleep_until(due);
        world_.RunFrame();
        ++frames_;
    }
    // Runs frames until done() or the wait is over; false when it is over.
    template <class Done>
    bool Until(Done done, double seconds) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (!done()) {
            if (Clock::now() > end) return false;
            Run();
        }
        return true;
    }

private:
    engine::World& world_;
    double frameSeconds_;
    Clock::time_point start_ = Clock::now();
    long long frames_ = 0;
};
