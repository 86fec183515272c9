/*
 * Computes the tutorials' two clips from plain tones instead of loading them from files. Each
 * builder starts from a silent buffer of fixed length, mixes tones into it and returns the
 * samples. The builders are registered by name during static initialisation, and Get looks a clip
 * up by the same name.
 */
#include "tutorial/TutorialSounds.h"

#include "engine/SoundClips.h"
#include "engine/Synth.h"

namespace {

namespace synth = engine::synth;

constexpr float kNote = 0.25f;
// Four bars of eight notes at 0.25 s each: 2 s a bar, 8 s in all. The clip loops, so this must
// stay a whole number of bars or the repeat would stumble.
constexpr float kMusicLength = kNote * 8 * 4;

// Eight bars of a rising and falling arpeggio over a soft bass, eight notes a bar.
std::vector<float> Music() {
    constexpr float kRoots[] = {220.0f, 174.61f, 196.0f, 164.81f};  // A, F, G, E
    // Factors on the bar's root. Over 220 Hz the bar runs 220, 275, 330, 440, 330, 275, 220, 330,
    // with the bass an octave below the root at 110.
    constexpr float kSteps[] = {1, 1.25f, 1.5f, 2, 1.5f, 1.25f, 1, 1.5f};
    auto samples = synth::Silence(kMusicLength);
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
            // Each note sounds for 0.225 s of its 0.25 s, which leaves a small gap before the
            // next.
            note.duration = kNote * 0.9f;
            note.fromHz = note.toHz = kRoots[bar] * kSteps[i];
            note.volume = 0.3f;
            note.decay = 6;
            synth::AddTone(samples, note);
        }
    }
    // Bass and notes overlap and add up, so the mix is scaled as a whole at the end.
    synth::Normalise(samples, 0.5f);
    return samples;
}

constexpr float kTalkLength = 0.08f;

// A short rising chirp.
std::vector<float> Talk() {
    auto samples = synth::Silence(kTalkLength);
    synth::Tone chirp;
    chirp.wave = synth::Wave::Square;
    chirp.duration = kTalkLength;
    chirp.fromHz = 520;
    chirp.toHz = 780;
    chirp.volume = 0.25f;
    chirp.decay = 20;
    synth::AddTone(samples, chirp);
    return samples;
}

// Registered as the program starts, so that the audible backend's pre-building finds them.
const bool registered = [] {
    using engine::SoundClips;
    // The length given here must match the buffer the builder fills, which is why both use the
    // same constant.
    SoundClips::Register(std::string(TutorialSounds::Music),
                         [] { return SoundClips::Synthesised("tutorial music", kMusicLength, Music); });
    SoundClips::Register(std::string(TutorialSounds::Talk),
                         [] { return SoundClips::Synthesised("talk", kTalkLength, Talk); });
    return true;
}();

}  // namespace

std::shared_ptr<const engine::AudioClip> TutorialSounds::Get(std::string_view name) {
    return engine::SoundClips::Get(name);
}
