#include "match/PlayerSounds.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/SoundClips.h"
#include "engine/Synth.h"
#include "match/Player.h"

namespace {

namespace synth = engine::synth;

constexpr float kHurtLength = 0.16f;

// A square yelp that drops a fifth, with a scratch of noise on its start.
std::vector<float> Hurt() {
    auto s = synth::Silence(kHurtLength);
    synth::AddTone(s, synth::Note(synth::Wave::Square, 0, kHurtLength, 520, 340, 0.4f, 0.005f, 12));
    synth::AddTone(s, synth::Note(synth::Wave::Noise, 0, 0.04f, 5000, 1500, 0.4f, 0.005f, 60));
    synth::Normalise(s, 0.7f);
    return s;
}

constexpr float kDeathLength = 0.8f;

// A wail sliding down two octaves over a dying buzz: louder and longer than any hurt.
std::vector<float> Death() {
    auto s = synth::Silence(kDeathLength);
    synth::AddTone(s, synth::Note(synth::Wave::Saw, 0, kDeathLength, 660, 165, 0.45f, 0.005f, 2.5f));
    synth::AddTone(s, synth::Note(synth::Wave::Square, 0, kDeathLength * 0.75f, 330, 60, 0.3f, 0.005f, 3));
    synth::Normalise(s, 0.8f);
    return s;
}

constexpr float kPickUpLength = 0.12f;

// A quick rising blip: the place sound's thump turned upwards.
std::vector<float> PickUp() {
    auto s = synth::Silence(kPickUpLength);
    synth::AddTone(s, synth::Note(synth::Wave::Triangle, 0, kPickUpLength, 300, 700, 0.7f, 0.005f, 14));
    synth::Normalise(s, 0.7f);
    return s;
}

void Register(std::string_view name, float seconds, std::vector<float> (*make)()) {
    engine::SoundClips::Register(std::string(name), [name = std::string(name), seconds, make] {
        return engine::SoundClips::Synthesised(name, seconds, make);
    });
}

// Registered as the program starts, so that the audible backend's pre-building finds them.
const bool registered = [] {
    Register(PlayerSounds::Hurt, kHurtLength, Hurt);
    Register(PlayerSounds::Death, kDeathLength, Death);
    Register(PlayerSounds::PickUp, kPickUpLength, PickUp);
    return true;
}();

}  // namespace

std::shared_ptr<const engine::AudioClip> PlayerSounds::Get(std::string_view name) {
    return engine::SoundClips::Get(name);
}

void PlayerSounds::Assign(Player& player) {
    // The cursor plays Sell as a purchase goes through and Buy as a sale does, so each source holds
    // the clip of the deal it is played for.
    const std::pair<engine::Handle<engine::AudioSource>*, std::string_view> clips[] = {
        {&player.Sell, "buy"},        {&player.Buy, "sell"},           {&player.Hurt, Hurt},
        {&player.Die, Death},         {&player.PlaceBlock, "place"},   {&player.PickupBlock, PickUp},
        {&player.Negatory, "refusal"}};
    for (const auto& [source, clip] : clips) {
        if (engine::AudioSource* live = source->get()) {
            live->clip = Get(clip);
            live->outputGroup = engine::MixerGroup::Sfx;
        }
    }
}
