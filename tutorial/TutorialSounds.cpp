#include "tutorial/TutorialSounds.h"

#include "engine/sdl/SoundClips.h"
#include "engine/sdl/Synth.h"

namespace {

namespace synth = engine::sdl::synth;

// Eight bars of a rising and falling arpeggio over a soft bass, eight notes a bar.
std::shared_ptr<const engine::AudioClip> Music() {
    constexpr float kNote = 0.25f;
    constexpr float kRoots[] = {220.0f, 174.61f, 196.0f, 164.81f};  // A, F, G, E
    constexpr float kSteps[] = {1, 1.25f, 1.5f, 2, 1.5f, 1.25f, 1, 1.5f};
    constexpr float kLength = kNote * 8 * 4;
    auto samples = synth::Silence(kLength);
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = float(bar) * kNote * 8;
        synth::Tone bass;
        bass.wave = synth::Wave::Triangle;
        bass.start = barStart;
        bass.duration = kNote * 8;
        bass.fromHz = bass.toHz = kRoots[bar] / 2;
        bass.volume = 0.35f;
        bass.decay = 0.6f;
        synth::AddTone(samples, bass);
        for (int i = 0; i < 8; ++i) {
            synth::Tone note;
            note.wave = synth::Wave::Sine;
            note.start = barStart + float(i) * kNote;
            note.duration = kNote * 0.9f;
            note.fromHz = note.toHz = kRoots[bar] * kSteps[i];
            note.volume = 0.3f;
            note.decay = 6;
            synth::AddTone(samples, note);
        }
    }
    synth::Normalise(samples, 0.5f);
    return std::make_shared<const engine::AudioClip>("tutorial music", kLength, synth::kSampleRate,
                                                     std::move(samples));
}

// A short rising chirp.
std::shared_ptr<const engine::AudioClip> Talk() {
    constexpr float kLength = 0.08f;
    auto samples = synth::Silence(kLength);
    synth::Tone chirp;
    chirp.wave = synth::Wave::Square;
    chirp.duration = kLength;
    chirp.fromHz = 520;
    chirp.toHz = 780;
    chirp.volume = 0.25f;
    chirp.decay = 20;
    synth::AddTone(samples, chirp);
    return std::make_shared<const engine::AudioClip>("talk", kLength, synth::kSampleRate, std::move(samples));
}

void RegisterOnce() {
    static const bool registered = [] {
        engine::sdl::SoundClips::Register(std::string(TutorialSounds::Music), Music);
        engine::sdl::SoundClips::Register(std::string(TutorialSounds::Talk), Talk);
        return true;
    }();
    (void)registered;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> TutorialSounds::Get(std::string_view name) {
    RegisterOnce();
    return engine::sdl::SoundClips::Get(name);
}
