/*
 * Plays a sting on the registered instance by choosing a handle first and resolving it once at the
 * end, so an unknown value and an empty handle both end in silence.
 */
#include "frontend/music/MusicalStings.h"

void MusicalStings::PlaySting(Stings stingtoplay) {
    MusicalStings* stings = Instance.get();
    if (!stings) return;
    const engine::Handle<engine::AudioSource>* source = nullptr;
    switch (stingtoplay) {
        case Stings::Victory: source = &stings->Victory; break;
        case Stings::Defeat: source = &stings->Defeat; break;
        case Stings::FoundMatch: source = &stings->FoundMatch; break;
    }
    if (engine::AudioSource* sound = source ? source->get() : nullptr) sound->Play();
}
