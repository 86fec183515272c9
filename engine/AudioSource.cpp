/*
 * Keeps a source's play state and its place in the shared list of live sources. Enabling joins
 * that list and disabling leaves it, while Advance moves the play position and the one-shots on
 * until they end or the clip loops.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::OnEnable() {
    liveIndex_ = live_.size();
    live_.push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // The last source moves into this slot and takes over its index, so removal needs no search;
    // the order of live_ is not kept.
    live_[liveIndex_] = live_.back();
    live_[liveIndex_]->liveIndex_ = liveIndex_;
    live_.pop_back();
    Stop();
    oneShots_.clear();
}

void AudioSource::Play() {
    if (!clip) return;
    time_ = 0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    const float length = oneShot->length();
    oneShots_.push_back({std::move(oneShot), volumeScale, length});
}

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

float AudioSource::EffectiveVolume() const {
    return mute ? 0.0f : volume * AudioMixer::Main().Gain(outputGroup);
}

void AudioSource::Advance(float seconds) {
    if (oneShots_.empty() && !playing_) return;  // most sources, most frames
    // A negative pitch counts as 0: the position holds still and never runs backward.
    const float step = seconds * std::max(pitch, 0.0f);
    for (OneShot& shot : oneShots_) shot.remaining -= step;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 0; });
    if (!playing_ || !clip) return;
    time_ += step;
    const float length = clip->length();
    if (time_ < length) return;
    // A looping 2 s clip that reaches 2.5 s goes on from 0.5 s. A clip of zero length stops, as
    // fmod by zero gives NaN.
    if (loop && length > 0)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

}  // namespace engine
