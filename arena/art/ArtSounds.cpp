#include "arena/art/ArtSounds.h"

#include "engine/SoundClips.h"
#include "engine/Synth.h"

namespace {

using engine::synth::Tone;
using engine::synth::Wave;

// A dull roar of low noise with sharp crackles scattered over it; a whole second, so the loop's
// seam falls among the crackles.
constexpr float kBurnLength = 1.0f;

std::vector<float> Burn() {
    namespace synth = engine::synth;
    auto samples = synth::Silence(kBurnLength);
    Tone roar;
    roar.wave = Wave::Noise;
    roar.duration = kBurnLength;
    roar.fromHz = roar.toHz = 700;
    roar.volume = 0.5f;
    roar.attack = 0;
    roar.fadeOut = false;
    roar.seed = 11;
    synth::AddTone(samples, roar);
    constexpr float kCrackles[] = {0.04f, 0.17f, 0.23f, 0.41f, 0.55f, 0.62f, 0.78f, 0.91f};
    std::uint32_t seed = 101;
    for (float at : kCrackles) {
        Tone crack;
        crack.wave = Wave::Noise;
        crack.start = at;
        crack.duration = 0.03f;
        crack.fromHz = 7000;
        crack.toHz = 2500;
        crack.volume = 0.6f;
        crack.attack = 0.001f;
        crack.decay = 120;
        crack.seed = seed++;
        synth::AddTone(samples, crack);
    }
    synth::Normalise(samples, 0.7f);
    return samples;
}

// Registered as the program starts, so that the audible backend's pre-building finds it.
const bool registered = [] {
    engine::SoundClips::Register(
        "burn", [] { return engine::SoundClips::Synthesised("burn", kBurnLength, Burn); });
    return true;
}();

}  // namespace

std::shared_ptr<const engine::AudioClip> ArtSounds::Get(std::string_view name) {
    return engine::SoundClips::Get(name);
}
