/*
 * Makes a clip's samples on demand and turns mixer levels in decibels into linear gains. SetFloat
 * and GetFloat both look up their field through Find, so an unknown name fails in either.
 */
#include "engine/Audio.h"

#include <cmath>

namespace engine {

const std::vector<float>& AudioClip::samples() const {
    if (make_)
        std::call_once(made_, [this] {
            // The samples are stored before ready_ is released, so a thread that sees ready()
            // return true can also see them filled.
            samples_ = make_();
            ready_.store(true, std::memory_order_release);
        });
    return samples_;
}

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

float* AudioMixer::Find(std::string_view parameter) {
    if (parameter == "mastervol") return &master_;
    if (parameter == "musicvol") return &music_;
    if (parameter == "sfxvol") return &sfx_;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    float* slot = Find(parameter);
    // NaN is refused because it would pass the silence test in DecibelsToGain and make the gain
    // NaN.
    if (!slot || std::isnan(decibels)) return false;
    *slot = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const float* slot = const_cast<AudioMixer*>(this)->Find(parameter);
    if (!slot) return false;
    decibels = *slot;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // 0 dB gives 1 and -20 dB gives 0.1.
    return decibels <= -80 ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::Gain(MixerGroup group) const {
    const float master = DecibelsToGain(master_);
    switch (group) {
        case MixerGroup::Music:
            return master * DecibelsToGain(music_);
        case MixerGroup::Sfx:
            return master * DecibelsToGain(sfx_);
        case MixerGroup::Master:
            break;
    }
    return master;
}

}  // namespace engine
