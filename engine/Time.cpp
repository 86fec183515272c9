/*
 * Keeps the frame clock: with timeScale 0.5, advancing by 0.02 adds 0.02 unscaled and 0.01 scaled
 * seconds, and one frame.
 */
#include "engine/Time.h"

namespace engine {

void Time::Reset() {
    state_ = State{};
    timeScale = 1.0f;
}

void Time::Advance(double unscaledDelta) {
    const double scale = timeScale > 0 ? timeScale : 0.0;  // also maps NaN to 0
    state_.unscaledDelta = unscaledDelta;
    state_.delta = unscaledDelta * scale;
    state_.unscaledTotal += unscaledDelta;
    state_.scaledTotal += state_.delta;
    ++state_.frame;
}

}  // namespace engine
