#pragma once
// Sound synthesis for the game's clips: tones of a few wave shapes gliding between two pitches,
// filtered noise, and attack/decay envelopes, added into mono samples at 44.1 kHz.

#include <cstdint>
#include <vector>

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;     // seconds into the clip
    float duration = 0;  // seconds
    float fromHz = 440;  // pitch glides exponentially from fromHz to toHz
    float toHz = 440;
    float volume = 0.5f;
    float attack = 0.005f;  // seconds to full volume
    // How the tone dies away after the attack: 0 holds, larger values fade faster (per second,
    // exponential).
    float decay = 0;
    // Fades the last few milliseconds to zero so that the tone never clicks; loops turn it off.
    bool fadeOut = true;
    // Noise only: the pitch fields are a low-pass cutoff gliding from fromHz to toHz, and this
    // seeds the noise.
    std::uint32_t seed = 1;
};

// A tone gliding from fromHz to toHz, with its envelope; the other fields keep their defaults.
Tone Note(Wave wave, float start, float duration, float fromHz, float toHz, float volume, float attack,
          float decay);

// Samples for a clip of that many seconds, silent.
std::vector<float> Silence(float seconds);
void AddTone(std::vector<float>& samples, const Tone& tone);
// Scales the clip so that its loudest sample is at peak (a silent clip stays silent).
void Normalise(std::vector<float>& samples, float peak);

}  // namespace engine::synth
