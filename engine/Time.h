#pragma once
// The frame's time as the game reads it. The frame loop writes it once per frame, before step 1.

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of this frame: unscaledDeltaTime() * timeScale.
    static float deltaTime() { return static_cast<float>(state_.delta); }
    static float unscaledDeltaTime() { return static_cast<float>(state_.unscaledDelta); }
    // Scaled seconds since the run began.
    static float time() { return static_cast<float>(state_.scaledTotal); }
    // Scaled seconds since the current scene was loaded.
    static float timeSinceLevelLoad() { return static_cast<float>(state_.scaledTotal - state_.sceneStart); }
    // Unscaled seconds since the run began, as of this frame.
    static float unscaledTime() { return static_cast<float>(state_.unscaledTotal); }
    // Frames run so far, this one included (the first frame is 1).
    static int frameCount() { return static_cast<int>(state_.frame); }

    // Multiplies game time; 0 freezes it. Negative or NaN values count as 0.
    inline static float timeScale = 1.0f;

private:
    friend class World;
    friend class Scheduler;
    struct State {
        double delta = 0, unscaledDelta = 0, scaledTotal = 0, unscaledTotal = 0, sceneStart = 0;
        std::uint64_t frame = 0;
    };
    static void Reset();
    static void Advance(double unscaledDelta);
    static void RestartSceneTime() { state_.sceneStart = state_.scaledTotal; }
    static State state_;
};

inline Time::State Time::state_{};

}  // namespace engine
