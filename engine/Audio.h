#pragma once
// Sound data: clips (synthesised by the game, so they carry their own samples) and the mixer with
// its exposed volume parameters "mastervol", "musicvol" and "sfxvol" in decibels.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length, int frequency = 44100, std::vector<float> samples = {})
        : name_(std::move(name)),
          length_(length > 0 ? length : 0),
          frequency_(frequency),
          samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    // Mono samples in -1..1; may be empty for clips that exist only as timing (headless runs).
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    float length_;
    int frequency_;
    std::vector<float> samples_;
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
