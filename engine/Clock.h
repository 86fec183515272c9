#pragma once
// Where the frame loop gets its unscaled frame delta: a fixed step for headless runs and tests,
// the steady clock in the window. Nothing else in the game reads the wall clock.

#include <algorithm>
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous tick.
    virtual double Tick() = 0;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(double step = 1.0 / 60.0) : step_(step) {}
    double Tick() override { return step_; }

private:
    double step_;
};

class RealClock final : public Clock {
public:
    // A stall (debugger, window drag) is reported as at most maxDelta so the game never leaps.
    explicit RealClock(double maxDelta = 0.25)
        : maxDelta_(maxDelta), last_(std::chrono::steady_clock::now()) {}
    double Tick() override {
        const auto now = std::chrono::steady_clock::now();
        const double delta = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return std::clamp(delta, 0.0, maxDelta_);
    }

private:
    double maxDelta_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
