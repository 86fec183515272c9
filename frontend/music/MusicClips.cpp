/*
 * Composes the game's music and short sounds from synthesised tones and registers them by name
 * with SoundClips. Each registration stores a factory; the factory makes a clip that carries a
 * render function, and the samples are computed only when that function runs. Songs share one beat
 * timeline, and a clip is a window onto it given by offset and length, which is how the menu's
 * intro and loop stay musically aligned. Phrases and blips skip the timeline and place their notes
 * directly.
 */
#include "frontend/music/MusicClips.h"

#include <array>
#include <cmath>
#include <functional>

#include "engine/SoundClips.h"
#include "engine/Synth.h"

namespace {

namespace synth = engine::synth;
using synth::Tone;
using synth::Wave;

// Beats before this one are the count-in; the pattern is counted from here.
constexpr int GrooveStartBeat = 3;
// Five bars of four beats, matching the five entries of barSemitones. Changing one without the
// other would make AddSong index past the array or leave chords unused.
constexpr int PatternBeats = 20;

// A key and a sound for a piece on the shared timeline.
struct Style {
    float rootHz;                        // the bass's home note
    std::array<float, 5> barSemitones;   // the chord root of each bar of the five-bar pattern
    bool drums;
    float padVolume;
};

// The bar values are semitones from rootHz: in this style the second bar's -4 lowers 55 Hz to
// about 43.7 Hz.
constexpr Style MenuStyle{55.0f, {0, -4, 3, -2, -5}, true, 0.22f};
constexpr Style MatchStyle{49.0f, {0, 3, -2, 5, -5}, true, 0.16f};
constexpr Style CalmStyle{65.4f, {0, 5, -3, 2, 7}, false, 0.3f};

// Twelve steps double the frequency and negative steps lower it: 55 Hz and 12 steps give 110 Hz.
float Semitones(float hz, float steps) {
    return hz * std::pow(2.0f, steps / 12.0f);
}

// A note held at one pitch.
Tone Note(Wave wave, float start, float duration, float hz, float volume, float attack, float decay) {
    // The pitch is passed as both start and end. AddSong changes toHz afterwards for its one
    // gliding tone, the kick.
    return synth::Note(wave, start, duration, hz, hz, volume, attack, decay);
}

// Renders the piece's beats into a clip whose sample 0 is song time `offset` seconds.
void AddSong(std::vector<float>& samples, float offset, float length, const Style& style) {
    // Rounded up, and the loop includes it, so a beat cut by the clip's end is still rendered. The
    // final beat therefore starts at or past the end, and AddTone has to cope with such tones.
    const int lastBeat = static_cast<int>(std::ceil((offset + length) / MusicClips::Beat));
    for (int beat = static_cast<int>(std::floor(offset / MusicClips::Beat)); beat <= lastBeat; ++beat) {
        const float at = static_cast<float>(beat) * MusicClips::Beat - offset;
        if (beat < GrooveStartBeat) {
            // The count-in: a rising tick on each beat.
            synth::AddTone(samples, Note(Wave::Triangle, at, 0.12f, Semitones(style.rootHz * 8, beat * 2.0f), 0.3f, 0.002f, 18));
            continue;
        }
        // The count-in has been skipped by now, so the remainder is never negative. Beat 16 gives
        // 13, the fourth bar; beat 25 gives 22 % 20 = 2, the first bar again.
        const int inPattern = (beat - GrooveStartBeat) % PatternBeats;
        const int bar = inPattern / 4;
        const float chordRoot = Semitones(style.rootHz, style.barSemitones[bar]);
        if (style.drums) {
            Tone kick = Note(Wave::Sine, at, 0.22f, 150, 0.9f, 0.002f, 16);
            // Makes the drum fall from 150 to 45 Hz.
            kick.toHz = 45;
            synth::AddTone(samples, kick);
            Tone hat = Note(Wave::Noise, at + MusicClips::Beat / 2, 0.05f, 9000, 0.25f, 0.001f, 60);
            // A seed that differs from beat to beat keeps the hats from being the same burst of
            // noise each time.
            hat.seed = static_cast<std::uint32_t>(beat + 1);
            synth::AddTone(samples, hat);
        }
        // Odd beats jump up an octave, so the bass alternates between low and high.
        const float bassHz = chordRoot * ((inPattern % 2) ? 2.0f : 1.0f);
        synth::AddTone(samples, Note(Wave::Saw, at, MusicClips::Beat * 0.9f, bassHz, 0.3f, 0.005f, 4));
        if (inPattern % 4 == 0) {
            // A minor chord one octave above the bar's root, struck on the bar's first beat and
            // held for its four beats.
            for (float step : {12.0f, 15.0f, 19.0f})
                synth::AddTone(samples, Note(Wave::Triangle, at, MusicClips::Beat * 4, Semitones(chordRoot, step),
                                             style.padVolume, 0.3f, 0.4f));
        }
    }
}

// A short phrase of notes, semitones above a root, one every `step` seconds, the last held.
std::vector<float> Phrase(float length, float rootHz, std::initializer_list<float> notes, float step, Wave wave) {
    auto samples = synth::Silence(length);
    float at = 0;
    for (float note : notes) {
        // Each note lasts until the phrase ends, so earlier notes ring on under later ones while
        // they decay. The last note must start before length: Victory's fourth starts at 0.45 of
        // 2.4 seconds and gets 1.95.
        synth::AddTone(samples, Note(wave, at, length - at, Semitones(rootHz, note), 0.4f, 0.01f, 2.5f));
        at += step;
    }
    return samples;
}

using Render = std::function<std::vector<float>()>;

// A clip whose samples are rendered, at the level given, only when real audio plays it (see the
// header).
std::shared_ptr<const engine::AudioClip> Clip(const char* name, float length, float level, Render render) {
    return engine::SoundClips::Synthesised(name, length, [render = std::move(render), level] {
        std::vector<float> samples = render();
        // Overlapping tones add up, so the level is set after mixing. The volumes given to single
        // tones thus matter as a balance within the clip.
        synth::Normalise(samples, level);
        return samples;
    });
}

std::shared_ptr<const engine::AudioClip> Music(const char* name, float length, Render render) {
    return Clip(name, length, 0.7f, std::move(render));
}

std::shared_ptr<const engine::AudioClip> Sound(const char* name, float length, Render render) {
    return Clip(name, length, 0.8f, std::move(render));
}

std::shared_ptr<const engine::AudioClip> SongClip(const char* name, float offset, float length, const Style& style) {
    // Captures by value, the style included, because the rendering happens after this call has
    // returned.
    return Music(name, length, [=] {
        auto samples = synth::Silence(length);
        AddSong(samples, offset, length, style);
        return samples;
    });
}

// Registered as the program starts, so that the audible backend's pre-building finds them.
const bool registered = [] {
        using engine::SoundClips;
        // The intro runs one beat behind song time: its second t plays what the loop clip has at t
        // minus one beat. Changing either offset would break the handover from one clip to the
        // other.
        SoundClips::Register(MusicClips::MenuIntro,
                             [] { return SongClip(MusicClips::MenuIntro, -MusicClips::Beat, MusicClips::IntroLength, MenuStyle); });
        SoundClips::Register(MusicClips::MenuLoop,
                             [] { return SongClip(MusicClips::MenuLoop, 0, MusicClips::LoopLength, MenuStyle); });
        SoundClips::Register(MusicClips::MatchMusic,
                             [] { return SongClip(MusicClips::MatchMusic, 0, MusicClips::LoopLength, MatchStyle); });
        // The calm loops play whole and repeat: they start after the count-in and last 40 beats.
        const float calm = static_cast<float>(PatternBeats * 2) * MusicClips::Beat;
        // The 40 beats are two whole patterns, so the chord sequence starts over correctly when
        // the clip repeats.
        const float calmStart = GrooveStartBeat * MusicClips::Beat;
        // Three names share one piece; name is captured by value because each factory runs after
        // the loop has moved on.
        for (const char* name : {MusicClips::MenuChill, MusicClips::ChillMusic, MusicClips::WaitingMusic})
            SoundClips::Register(name, [=] { return SongClip(name, calmStart, calm, CalmStyle); });
        SoundClips::Register(MusicClips::Victory, [] {
            return Sound(MusicClips::Victory, 2.4f, [] { return Phrase(2.4f, 261.6f, {0, 4, 7, 12}, 0.15f, Wave::Square); });
        });
        SoundClips::Register(MusicClips::Defeat, [] {
            return Sound(MusicClips::Defeat, 2.4f, [] { return Phrase(2.4f, 196.0f, {7, 3, 0, -5}, 0.3f, Wave::Triangle); });
        });
        SoundClips::Register(MusicClips::FoundMatch, [] {
            return Sound(MusicClips::FoundMatch, 1.25f, [] { return Phrase(1.25f, 329.6f, {0, 7, 12}, 0.1f, Wave::Saw); });
        });
        SoundClips::Register(MusicClips::Select, [] {
            return Sound(MusicClips::Select, 0.06f, [] {
                auto s = synth::Silence(0.06f);
                synth::AddTone(s, Note(Wave::Sine, 0, 0.06f, 1320, 0.5f, 0.002f, 40));
                return s;
            });
        });
        SoundClips::Register(MusicClips::Activate, [] {
            return Sound(MusicClips::Activate, 0.16f, [] {
                auto s = synth::Silence(0.16f);
                synth::AddTone(s, Note(Wave::Square, 0, 0.07f, 880, 0.3f, 0.002f, 20));
                // The second, higher blip starts at 0.06, just before the first ends at 0.07, and
                // finishes exactly with the clip at 0.16.
                synth::AddTone(s, Note(Wave::Square, 0.06f, 0.1f, 1320, 0.3f, 0.002f, 20));
                return s;
            });
        });
        // The value itself carries nothing; it gives the lambda a variable to initialise, which is
        // what makes it run at start-up.
        return true;
}();

}  // namespace

// Names are looked up in the shared SoundClips table, not just among the clips registered here.
std::shared_ptr<const engine::AudioClip> MusicClips::Get(std::string_view name) {
    return engine::SoundClips::Get(name);
}
