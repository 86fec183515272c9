#pragma once
// The sound card's side of the audio backend: a fixed set of voices, each playing one clip at a
// gain, pan and pitch, summed into interleaved stereo floats. The game thread starts, stops and
// sets voices while holding the device lock; Mix runs on SDL's audio thread and never allocates.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Audio.h"

namespace engine::sdl {

class VoiceMixer {
public:
    static constexpr int kVoices = 48;

    explicit VoiceMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

    // Off: a clip whose samples are not made yet is not waited for (they are being made in the
    // background; its source tries again). On, with nothing making them behind the mixer, a clip
    // is made when it first starts.
    bool makesClipsOnStart = false;

    // A voice id, or -1 when every voice is busy, the clip has no samples or they are not made yet.
    int Start(std::shared_ptr<const AudioClip> clip, float fromSeconds, bool loop);
    void Stop(int voice);
    // Linear gain; pan -1 left .. 1 right; pitch 1 plays at the clip's own speed.
    void SetLevels(int voice, float gain, float pan, float pitch);
    // Still sounding (a clip that is not looping ends by itself).
    bool IsPlaying(int voice) const;
    // Lets go of the clips of voices that have ended (call on the game thread).
    void ReleaseEnded();
    int playingVoices() const;

    void Mix(float* stereo, int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip samples
        float gainLeft = 0, gainRight = 0;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
    };
    bool Valid(int voice) const { return voice >= 0 && voice < kVoices; }

    int outputRate_;
    std::array<Voice, kVoices> voices_;
};

}  // namespace engine::sdl
