#pragma once
// A sound source on an object: a clip with volume, pan, pitch and loop, a play position, and
// one-shots layered on top. The audio backend moves the play position on as frames pass.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float panStereo = 0;  // -1 left .. 1 right
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // Plays whenever the source becomes enabled.
    bool playOnAwake = false;
    MixerGroup outputGroup = MixerGroup::Master;

    void Play();
    void Stop();
    void Pause() {
        paused_ = playing_;
        playing_ = false;
    }
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Clamped to the clip.
    void SetTime(float seconds);
    // Volume after mute and the mixer.
    float EffectiveVolume() const;

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        float remaining;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    // The backend's per-frame step: moves the play position and ends what has played out.
    void Advance(float seconds);

    // Every enabled source, for the backend.
    static const std::vector<AudioSource*>& Live() { return live_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
    std::size_t liveIndex_ = 0;
    inline static std::vector<AudioSource*> live_;
};

}  // namespace engine
