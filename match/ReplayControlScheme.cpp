/*
 * Turns left and right into playback speed steps, spaced by a timer on unscaled time.
 */
#include "match/ReplayControlScheme.h"

#include "engine/Time.h"
#include "match/Player.h"
#include "match/SetRecordingPlaybackSpeed.h"

ReplayControlScheme::ReplayControlScheme(Player* playa, SetRecordingPlaybackSpeed* speed)
    : ControlScheme(engine::Handle<PlayerBase>(playa)), SpeedController(speed) {}

void ReplayControlScheme::AxisOne(Direction dir) {
    const float now = engine::Time::unscaledTime();
    // Exact equality works only if PressedDownTime was stamped from the same clock in this very
    // frame.
    const bool newPress = now == PressedDownTime;
    // After a step at 10.0, a held key is ignored at 10.3 and acts at 10.5.
    if (!newPress && now - lastMovedTime < RepeatTime) return;
    SetRecordingPlaybackSpeed* speed = SpeedController.get();
    if (!speed) return;
    if (dir == Direction::Right) {
        speed->IncreaseSpeed();
    } else if (dir == Direction::Left) {
        speed->DecreaseSpeed();
    } else {
        // Up and down leave the timer alone.
        return;
    }
    lastMovedTime = now;
}
