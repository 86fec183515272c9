/*
 * Keeps up to kVoices clips sounding at once and adds them into one stereo buffer. Start claims
 * the first idle slot, SetLevels gives it its gains and speed, and Mix moves each playing slot's
 * position along its clip until the clip ends or Stop clears the playing flag. Start leaves gains
 * and pitch as the slot last had them, so call SetLevels after it.
 */
#include "engine/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

int VoiceMixer::Start(std::shared_ptr<const AudioClip> clip, float fromSeconds, bool loop) {
    // The emptiness test also protects the fmod calls, which divide by the clip's length.
    if (!clip || (!makesClipsOnStart && !clip->ready()) || clip->samples().empty()) return -1;
    for (int i = 0; i < kVoices; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.playing) continue;
        // Read frequency before the move below empties clip. Half a second at 44100 Hz is position
        // 22050.
        v.position = std::max(0.0f, fromSeconds) * static_cast<double>(clip->frequency());
        v.clip = std::move(clip);
        v.loop = loop;
        // A start beyond the end fails unless looping, where it wraps: 2500 in a clip of 1000
        // becomes 500.
        v.playing = v.position < static_cast<double>(v.clip->samples().size()) || loop;
        if (loop) v.position = std::fmod(v.position, static_cast<double>(v.clip->samples().size()));
        return v.playing ? i : -1;
    }
    return -1;
}

void VoiceMixer::Stop(int voice) {
    if (Valid(voice)) voices_[static_cast<std::size_t>(voice)].playing = false;
}

void VoiceMixer::SetLevels(int voice, float gain, float pan, float pitch) {
    if (!Valid(voice)) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    pan = std::clamp(pan, -1.0f, 1.0f);
    gain = std::max(gain, 0.0f);
    // Balance rather than equal power: a centred sound keeps its full level on both sides.
    v.gainLeft = gain * std::min(1.0f, 1 - pan);
    // Pan 0.5 gives left 0.5 and right 1.
    v.gainRight = gain * std::min(1.0f, 1 + pan);
    v.pitch = std::max(pitch, 0.0f);
}

bool VoiceMixer::IsPlaying(int voice) const {
    return Valid(voice) && voices_[static_cast<std::size_t>(voice)].playing;
}

// Mix and Stop only clear the flag, so a clip's last reference is not dropped on the audio thread.
void VoiceMixer::ReleaseEnded() {
    for (Voice& v : voices_)
        if (!v.playing) v.clip.reset();
}

int VoiceMixer::playingVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

void VoiceMixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        const std::vector<float>& samples = v.clip->samples();
        const double length = static_cast<double>(samples.size());
        // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output steps by 0.5 at
        // pitch 1.
        const double step = v.pitch * v.clip->frequency() / outputRate_;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (!v.loop || step <= 0) {
                    v.playing = false;
                    break;
                }
                // The remainder keeps the fraction and copes with steps longer than the clip.
                v.position = std::fmod(v.position, length);
            }
            // Linear interpolation; a loop blends its last sample into its first.
            const std::size_t i = static_cast<std::size_t>(v.position);
            const float t = static_cast<float>(v.position - static_cast<double>(i));
            const std::size_t next = i + 1 < samples.size() ? i + 1 : (v.loop ? 0 : i);
            const float s = samples[i] + (samples[next] - samples[i]) * t;
            stereo[2 * f] += s * v.gainLeft;
            stereo[2 * f + 1] += s * v.gainRight;
            v.position += step;
        }
    }
    // Clamped only after all voices are summed: two at 0.8 make 1.6, cut to 1.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace engine::sdl
