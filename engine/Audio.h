#pragma once
// Sound data: clips (synthesised by the game, so they carry their own samples) and the mixer with
// its exposed volume parameters "mastervol", "musicvol" and "sfxvol" in decibels.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Makes the samples when they are first asked for (see samples()).
    using SampleMaker = std::function<std::vector<float>()>;

    AudioClip(std::string name, float length, int frequency = 44100, std::vector<float> samples = {})
        : name_(std::move(name)),
          length_(length > 0 ? length : 0),
          frequency_(frequency),
          samples_(std::move(samples)) {}
    AudioClip(std::string name, float length, int frequency, SampleMaker make)
        : AudioClip(std::move(name), length, frequency) {
        make_ = std::move(make);
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    // Mono samples in -1..1; may be empty for clips that exist only as timing. A clip with a
    // maker makes them on the first call (from any thread, once): only a backend that plays
    // sound asks, so headless runs, which time clips by their length, never synthesise them.
    const std::vector<float>& samples() const;
    // The samples are there: asking for them will not wait for them to be made.
    bool ready() const { return !make_ || ready_.load(std::memory_order_acquire); }

private:
    std::string name_;
    float length_;
    int frequency_;
    mutable std::vector<float> samples_;
    SampleMaker make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
};

enum class MixerGroup { Master, Music, Sfx };

class AudioMixer {
public:
    // The game's one mixer.
    static AudioMixer& Main();

    // Only the exposed parameters exist; others answer false and change nothing.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    // Linear gain of a group: the master level times the group's own (Master: only the master).
    float Gain(MixerGroup group) const;

    // -80 dB and below is silence.
    static float DecibelsToGain(float decibels);

private:
    float* Find(std::string_view parameter);
    float master_ = 0, music_ = 0, sfx_ = 0;
};

}  // namespace engine
