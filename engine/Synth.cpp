/*
 * Builds mono sound in a float buffer: Silence makes it, AddTone mixes tones in, and Normalise can
 * then level the result. For each sample AddTone takes a value from Shape or from low-passed Noise
 * and multiplies it by the volume and Envelope. It sums without clipping, so overlapping tones may
 * pass 1 until Normalise scales them.
 */
#include "engine/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kEndFade = 0.004f;

// A small fixed generator, so every run synthesises the same noise.
struct Noise {
    // Must not be zero, or the shifts would give zero for ever; AddTone turns a seed of 0 into 1.
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Phase counts cycles, not radians, and only its fraction matters.
float Shape(Wave wave, double phase) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * frac));
        case Wave::Square:
            return frac < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle:
            return static_cast<float>(frac < 0.5 ? 4 * frac - 1 : 3 - 4 * frac);
        case Wave::Saw:
            return static_cast<float>(2 * frac - 1);
        case Wave::Noise:
            break;
    }
    return 0;
}

// t is in seconds from the tone's own start. Decay counts from the end of the attack: at 10, the
// level falls to about 0.37 in a tenth of a second.
float Envelope(const Tone& tone, float t) {
    const float attack = tone.attack > 0 ? std::min(t / tone.attack, 1.0f) : 1.0f;
    const float decay = std::exp(-tone.decay * std::max(t - tone.attack, 0.0f));
    const float end = tone.fadeOut ? std::min((tone.duration - t) / kEndFade, 1.0f) : 1.0f;
    return attack * decay * std::max(end, 0.0f);
}

}  // namespace

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kSampleRate)),
                              0.0f);
}

void AddTone(std::vector<float>& samples, const Tone& tone) {
    const long first = std::lround(tone.start * kSampleRate);
    const long count = std::lround(tone.duration * kSampleRate);
    // The pitch follows powers of this ratio, so halfway from 190 to 60 Hz it is about 107, not
    // 125. If either end is not positive, it holds at fromHz.
    const double ratio = tone.fromHz > 0 && tone.toHz > 0 ? tone.toHz / tone.fromHz : 1.0;
    Noise noise{tone.seed ? tone.seed : 1};
    double phase = 0;
    float low = 0;
    for (long i = 0; i < count && first + i < static_cast<long>(samples.size()); ++i) {
        if (first + i < 0) continue;
        const float t = static_cast<float>(i) / kSampleRate;
        const double hz =
            tone.fromHz * std::pow(ratio, count > 1 ? static_cast<double>(i) / (count - 1) : 0.0);
        float value;
        if (tone.wave == Wave::Noise) {
            // One-pole low-pass: the cutoff sets how dull the noise is.
            const float alpha = static_cast<float>(1 - std::exp(-kTwoPi * hz / kSampleRate));
            low += alpha * (noise.Next() - low);
            value = low;
        } else {
            value = Shape(tone.wave, phase);
            // Summed step by step because the pitch glides; multiplying the time by the current
            // pitch would bend the wave wrongly.
            phase += hz / kSampleRate;
        }
        samples[static_cast<std::size_t>(first + i)] += value * tone.volume * Envelope(tone, t);
    }
}

void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0) return;
    for (float& s : samples) s *= peak / loudest;
}

Tone Note(Wave wave, float start, float duration, float fromHz, float toHz, float volume, float attack,
          float decay) {
    Tone tone;
    tone.wave = wave;
    tone.start = start;
    tone.duration = duration;
    tone.fromHz = fromHz;
    tone.toHz = toHz;
    tone.volume = volume;
    tone.attack = attack;
    tone.decay = decay;
    return tone;
}

}  // namespace engine::synth
