#pragma once
// The SDL2 audio backend: every frame it matches the live audio sources (their clip, play state,
// one-shots, volume after the mixer's dB levels, pan and pitch) onto the voices of the sound card
// mixer, then moves their play positions on as the null backend does, so the game reads the same
// timing with sound as without.

#include <SDL.h>

#include <thread>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/sdl/VoiceMixer.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace engine::sdl {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output device; without one (logged) the game runs silent.
    SdlAudioBackend();
    // No device: for tests, which call mixer().Mix themselves.
    struct NoDevice {};
    explicit SdlAudioBackend(NoDevice);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Update(World& world, float unscaledDelta) override;

    bool hasDevice() const { return device_ != 0; }
    VoiceMixer& mixer() { return mixer_; }

private:
    struct Track {
        const AudioSource* source;
        const AudioClip* clip;  // what the voice plays, for noticing a change
        int voice;
        float lastTime;
        bool wasPlaying;
        std::size_t shotsKnown;  // one-shots already started
        bool seen;
    };
    static void Callback(void* self, Uint8* stream, int bytes);
    Track& TrackOf(const AudioSource& source);
    void Sync(const AudioSource& source, Track& track);

    SDL_AudioDeviceID device_ = 0;
    VoiceMixer mixer_;
    std::thread builder_;  // makes the clips' samples
    std::vector<Track> tracks_;
};

}  // namespace engine::sdl
