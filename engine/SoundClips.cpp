#include "engine/SoundClips.h"

#include <algorithm>

#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "engine/Log.h"
#include "engine/Synth.h"

namespace engine {

namespace {

using synth::Tone;
using synth::Wave;
using synth::Note;

using Samples = std::vector<float>;

// A clip of that length whose samples are synthesised, at the game's common level, when first played.
SoundClips::Maker Clip(const char* name, float seconds, std::function<Samples()> synthesise) {
    const auto normalised = [synthesise] {
        Samples s = synthesise();
        synth::Normalise(s, 0.8f);
        return s;
    };
    return [=] { return SoundClips::Synthesised(name, seconds, normalised); };
}

// Two bright rising notes: money well spent.
Samples Buy() {
    auto s = synth::Silence(0.2f);
    synth::AddTone(s, Note(Wave::Square, 0.0f, 0.08f, 660, 660, 0.25f, 0.003f, 10));
    synth::AddTone(s, Note(Wave::Sine, 0.0f, 0.08f, 660, 660, 0.5f, 0.003f, 10));
    synth::AddTone(s, Note(Wave::Square, 0.07f, 0.13f, 990, 990, 0.25f, 0.003f, 14));
    synth::AddTone(s, Note(Wave::Sine, 0.07f, 0.13f, 990, 990, 0.5f, 0.003f, 14));
    return s;
}

// A soft thump with a click on top: a block set down.
Samples Place() {
    auto s = synth::Silence(0.14f);
    synth::AddTone(s, Note(Wave::Sine, 0.0f, 0.14f, 190, 60, 0.9f, 0.002f, 25));
    synth::AddTone(s, Note(Wave::Noise, 0.0f, 0.03f, 6000, 2000, 0.5f, 0.001f, 90));
    return s;
}

// Two falling notes: the buy sound turned round.
Samples Sell() {
    auto s = synth::Silence(0.22f);
    synth::AddTone(s, Note(Wave::Triangle, 0.0f, 0.09f, 880, 880, 0.6f, 0.003f, 10));
    synth::AddTone(s, Note(Wave::Triangle, 0.08f, 0.14f, 587, 587, 0.6f, 0.003f, 12));
    return s;
}

// Two low buzzes: not allowed.
Samples Refusal() {
    auto s = synth::Silence(0.26f);
    for (float start : {0.0f, 0.14f}) {
        synth::AddTone(s, Note(Wave::Square, start, 0.1f, 150, 140, 0.35f, 0.004f, 4));
        synth::AddTone(s, Note(Wave::Saw, start, 0.1f, 75, 70, 0.3f, 0.004f, 4));
    }
    return s;
}

constexpr float kHumLength = 1.0f;

// An electric drone on a fundamental of hz (a whole number, so that every part completes whole
// cycles in the clip's one second and it loops without a seam); heavy adds a low growl under it.
Samples Hum(int hz, bool heavy) {
    auto s = synth::Silence(kHumLength);
    auto add = [&](Wave wave, int partial, float volume) {
        const float at = static_cast<float>(partial);
        Tone tone = Note(wave, 0, kHumLength, at, at, volume, 0, 0);
        tone.fadeOut = false;
        synth::AddTone(s, tone);
    };
    add(Wave::Saw, hz, heavy ? 0.4f : 0.3f);
    add(Wave::Sine, 2 * hz, 0.35f);
    add(Wave::Sine, 3 * hz, 0.12f);
    if (heavy) add(Wave::Square, hz / 2, 0.22f);
    // A slow wobble of the level, six times a second.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= 0.85f + 0.15f * static_cast<float>(std::sin(6.283185307179586 * 6 * static_cast<double>(i) /
                                                            synth::kSampleRate));
    return s;
}

// A turret's hum, one pair per side told apart by pitch: a line's deeper and heavier.
SoundClips::Maker HumClip(const char* name, int hz, bool heavy) {
    return Clip(name, kHumLength, [=] { return Hum(hz, heavy); });
}

// A crackle and a rising sweep: a beam bursting out.
Samples BeamStart() {
    auto s = synth::Silence(0.35f);
    synth::AddTone(s, Note(Wave::Saw, 0.0f, 0.35f, 180, 620, 0.45f, 0.005f, 7));
    synth::AddTone(s, Note(Wave::Square, 0.0f, 0.2f, 90, 240, 0.25f, 0.005f, 9));
    synth::AddTone(s, Note(Wave::Noise, 0.0f, 0.12f, 8000, 3000, 0.35f, 0.001f, 30));
    return s;
}

// A burst of noise that dulls as it dies away, over a falling boom.
Samples Explosion() {
    auto s = synth::Silence(0.9f);
    Tone rumble = Note(Wave::Noise, 0.0f, 0.9f, 5000, 300, 1.0f, 0.004f, 5);
    rumble.seed = 7;
    synth::AddTone(s, rumble);
    synth::AddTone(s, Note(Wave::Sine, 0.0f, 0.6f, 90, 35, 0.8f, 0.004f, 6));
    return s;
}

struct Library {
    std::mutex lock;
    std::map<std::string, SoundClips::Maker, std::less<>> makers{
        {"buy", Clip("buy", 0.2f, Buy)},
        {"place", Clip("place", 0.14f, Place)},
        {"sell", Clip("sell", 0.22f, Sell)},
        {"refusal", Clip("refusal", 0.26f, Refusal)},
        {"explosion", Clip("explosion", 0.9f, Explosion)},
        {"beam start", Clip("beam start", 0.35f, BeamStart)},
        {"beam hum 1 small", HumClip("beam hum 1 small", 110, false)},
        {"beam hum 2 small", HumClip("beam hum 2 small", 98, false)},
        {"beam hum 1 big", HumClip("beam hum 1 big", 74, true)},
        {"beam hum 2 big", HumClip("beam hum 2 big", 66, true)}};
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> made;
    std::set<std::string, std::less<>> reported;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

std::shared_ptr<const AudioClip> GetLocked(Library& library, std::string_view name) {
    if (const auto at = library.made.find(name); at != library.made.end()) return at->second;
    const auto maker = library.makers.find(name);
    if (maker == library.makers.end()) {
        if (library.reported.emplace(name).second)
            Log::Warning("No sound named \"" + std::string(name) + "\"; it stays silent");
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip = maker->second();
    library.made.emplace(name, clip);
    return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> SoundClips::Get(std::string_view name) {
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    return GetLocked(library, name);
}

void SoundClips::Register(std::string name, Maker make) {
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    library.made.erase(name);
    library.makers[std::move(name)] = std::move(make);
}

std::shared_ptr<const AudioClip> SoundClips::Synthesised(std::string name, float seconds,
                                                         std::function<std::vector<float>()> synthesise) {
    return std::make_shared<const AudioClip>(std::move(name), seconds, synth::kSampleRate, std::move(synthesise));
}

void SoundClips::PrebuildAll() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    {
        Library& library = TheLibrary();
        const std::lock_guard guard(library.lock);
        for (const auto& [name, maker] : library.makers)
            if (std::shared_ptr<const AudioClip> clip = GetLocked(library, name)) clips.push_back(std::move(clip));
    }
    // Made outside the lock, so that Get never waits on them; the short sounds first, so that the
    // interface's sounds are there long before the songs.
    std::sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) {
        return a->length() != b->length() ? a->length() < b->length() : a->name() < b->name();
    });
    for (const auto& clip : clips) clip->samples();
}

}  // namespace engine
