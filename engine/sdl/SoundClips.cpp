/*
 * Builds short sound effects by mixing tones and keeps each finished clip by name. A maker starts
 * from a silent buffer, adds its tones and passes the buffer to Finish, which normalises it and
 * wraps it as a clip. Get looks among the clips already made, then runs the maker registered for
 * the name and stores the result; Register swaps the maker and drops the old clip. Both work on
 * one shared Library and hold its mutex throughout.
 */
#include "engine/sdl/SoundClips.h"

#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "engine/Log.h"
#include "engine/sdl/Synth.h"

namespace engine::sdl {

namespace {

using synth::Tone;
using synth::Wave;

// Fields not set here, such as seed and fadeOut, keep Tone's own defaults; Explosion and Hum
// change them on the returned tone.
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

// The seconds must be the length the samples were made for: they are handed to the clip beside the
// samples, not worked out from them.
std::shared_ptr<const AudioClip> Finish(const char* name, float seconds, std::vector<float> samples) {
    synth::Normalise(samples, 0.8f);
    return std::make_shared<const AudioClip>(name, seconds, synth::kSampleRate, std::move(samples));
}

// Two bright rising notes: money well spent.
std::shared_ptr<const AudioClip> Buy() {
    auto s = synth::Silence(0.2f);
    synth::AddTone(s, Note(Wave::Square, 0.0f, 0.08f, 660, 660, 0.25f, 0.003f, 10));
    synth::AddTone(s, Note(Wave::Sine, 0.0f, 0.08f, 660, 660, 0.5f, 0.003f, 10));
    // Starts at 0.07 s while the first note lasts until 0.08 s, so the two overlap slightly; it
    // ends at 0.07 + 0.13 = 0.2 s, exactly the buffer's length.
    synth::AddTone(s, Note(Wave::Square, 0.07f, 0.13f, 990, 990, 0.25f, 0.003f, 14));
    synth::AddTone(s, Note(Wave::Sine, 0.07f, 0.13f, 990, 990, 0.5f, 0.003f, 14));
    return Finish("buy", 0.2f, std::move(s));
}

// A soft thump with a click on top: a block set down.
std::shared_ptr<const AudioClip> Place() {
    auto s = synth::Silence(0.14f);
    synth::AddTone(s, Note(Wave::Sine, 0.0f, 0.14f, 190, 60, 0.9f, 0.002f, 25));
    synth::AddTone(s, Note(Wave::Noise, 0.0f, 0.03f, 6000, 2000, 0.5f, 0.001f, 90));
    return Finish("place", 0.14f, std::move(s));
}

// Two falling notes: the buy sound turned round.
std::shared_ptr<const AudioClip> Sell() {
    auto s = synth::Silence(0.22f);
    synth::AddTone(s, Note(Wave::Triangle, 0.0f, 0.09f, 880, 880, 0.6f, 0.003f, 10));
    synth::AddTone(s, Note(Wave::Triangle, 0.08f, 0.14f, 587, 587, 0.6f, 0.003f, 12));
    return Finish("sell", 0.22f, std::move(s));
}

// Two low buzzes: not allowed.
std::shared_ptr<const AudioClip> Refusal() {
    auto s = synth::Silence(0.26f);
    // The first buzz ends at 0.1 s and the second starts at 0.14 s; the 0.04 s gap is what makes
    // them two.
    for (float start : {0.0f, 0.14f}) {
        synth::AddTone(s, Note(Wave::Square, start, 0.1f, 150, 140, 0.35f, 0.004f, 4));
        synth::AddTone(s, Note(Wave::Saw, start, 0.1f, 75, 70, 0.3f, 0.004f, 4));
    }
    return Finish("refusal", 0.26f, std::move(s));
}

// An electric drone on a fundamental of hz (a whole number, so that every part completes whole
// cycles in the clip's one second and it loops without a seam); heavy adds a low growl under it.
std::shared_ptr<const AudioClip> Hum(const char* name, int hz, bool heavy) {
    // Whole-number frequencies close the loop only because this is a whole second: at 1.5 s a 37
    // Hz part would stop after 55.5 cycles and click on each repeat. The wobble below fits too,
    // with six full cycles.
    constexpr float kLength = 1.0f;
    auto s = synth::Silence(kLength);
    auto add = [&](Wave wave, int partial, float volume) {
        const float at = static_cast<float>(partial);
        Tone tone = Note(wave, 0, kLength, at, at, volume, 0, 0);
        // No attack, decay or fade-out is asked for, since a level that changed at the ends would
        // be heard each time the loop comes round.
        tone.fadeOut = false;
        synth::AddTone(s, tone);
    };
    add(Wave::Saw, hz, heavy ? 0.4f : 0.3f);
    add(Wave::Sine, 2 * hz, 0.35f);
    add(Wave::Sine, 3 * hz, 0.12f);
    // Integer division keeps this a whole number: 74 gives 37 and 66 gives 33. An odd hz would
    // still loop, but lie slightly more than an octave below.
    if (heavy) add(Wave::Square, hz / 2, 0.22f);
    // A slow wobble of the level, six times a second.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= 0.85f + 0.15f * static_cast<float>(std::sin(6.283185307179586 * 6 * static_cast<double>(i) /
                                                            synth::kSampleRate));
    return Finish(name, kLength, std::move(s));
}

// A turret's hum, one pair per side told apart by pitch: a line's deeper and heavier.
std::shared_ptr<const AudioClip> BeamHum1Small() {
    return Hum("beam hum 1 small", 110, false);
}
std::shared_ptr<const AudioClip> BeamHum2Small() {
    return Hum("beam hum 2 small", 98, false);
}
std::shared_ptr<const AudioClip> BeamHum1Big() {
    return Hum("beam hum 1 big", 74, true);
}
std::shared_ptr<const AudioClip> BeamHum2Big() {
    return Hum("beam hum 2 big", 66, true);
}

// A crackle and a rising sweep: a beam bursting out.
std::shared_ptr<const AudioClip> BeamStart() {
    auto s = synth::Silence(0.35f);
    synth::AddTone(s, Note(Wave::Saw, 0.0f, 0.35f, 180, 620, 0.45f, 0.005f, 7));
    synth::AddTone(s, Note(Wave::Square, 0.0f, 0.2f, 90, 240, 0.25f, 0.005f, 9));
    synth::AddTone(s, Note(Wave::Noise, 0.0f, 0.12f, 8000, 3000, 0.35f, 0.001f, 30));
    return Finish("beam start", 0.35f, std::move(s));
}

// A burst of noise that dulls as it dies away, over a falling boom.
std::shared_ptr<const AudioClip> Explosion() {
    auto s = synth::Silence(0.9f);
    Tone rumble = Note(Wave::Noise, 0.0f, 0.9f, 5000, 300, 1.0f, 0.004f, 5);
    rumble.seed = 7;
    synth::AddTone(s, rumble);
    // The boom stops at 0.6 s, leaving the last 0.3 s to the noise alone.
    synth::AddTone(s, Note(Wave::Sine, 0.0f, 0.6f, 90, 35, 0.8f, 0.004f, 6));
    return Finish("explosion", 0.9f, std::move(s));
}

// The mutex guards all three containers. Their std::less<> lets find take a string_view without
// first building a string.
struct Library {
    std::mutex lock;
    std::map<std::string, SoundClips::Maker, std::less<>> makers{{"buy", Buy},
                                                                 {"place", Place},
                                                                 {"sell", Sell},
                                                                 {"refusal", Refusal},
                                                                 {"explosion", Explosion},
                                                                 {"beam start", BeamStart},
                                                                 {"beam hum 1 small", BeamHum1Small},
                                                                 {"beam hum 2 small", BeamHum2Small},
                                                                 {"beam hum 1 big", BeamHum1Big},
                                                                 {"beam hum 2 big", BeamHum2Big}};
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> made;
    std::set<std::string, std::less<>> reported;
};

// Built on the first call, which C++ makes thread-safe, so sounds can be registered even while
// other static objects are still being initialised.
Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

std::shared_ptr<const AudioClip> SoundClips::Get(std::string_view name) {
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    if (const auto at = library.made.find(name); at != library.made.end()) return at->second;
    const auto maker = library.makers.find(name);
    if (maker == library.makers.end()) {
        // The insertion doubles as the log-once test: second is true only if the name was not in
        // the set yet.
        if (library.reported.emplace(name).second)
            Log::Warning("No sound named \"" + std::string(name) + "\"; it stays silent");
        return nullptr;
    }
    // Runs under the lock, so two threads asking for the same new name share one clip. A maker
    // must therefore not call Get or Register, as a std::mutex cannot be locked again by the
    // thread that holds it.
    std::shared_ptr<const AudioClip> clip = maker->second();
    // A null result is stored as well, so a maker that returned null is not run again until
    // Register replaces it.
    library.made.emplace(name, clip);
    return clip;
}

void SoundClips::Register(std::string name, Maker make) {
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    // Has to come before the next line, which moves the name away. Clips handed out earlier live
    // on through their shared pointers.
    library.made.erase(name);
    library.makers[std::move(name)] = std::move(make);
}

}  // namespace engine::sdl
