#pragma once
// The replay viewer's input: left and right change the playback speed. A new key press acts at
// once; a held key, stick or pad repeats every half second of real time, also while paused.

#include "core/services/ControlScheme.h"
#include "engine/Handle.h"

class Player;
class SetRecordingPlaybackSpeed;

class ReplayControlScheme : public ControlScheme {
public:
    static constexpr float RepeatTime = 0.5f;

    engine::Handle<SetRecordingPlaybackSpeed> SpeedController;
    float lastMovedTime = -RepeatTime;  // unscaled time of the last speed change

    ReplayControlScheme(Player* playa, SetRecordingPlaybackSpeed* speed);

    void AxisOne(Direction dir) override;
};
