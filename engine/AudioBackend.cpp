/*
 * Moves each live source on by the frame's time without making a sound.
 */
#include "engine/AudioBackend.h"

#include "engine/AudioSource.h"

namespace engine {

void NullAudioBackend::Update(World&, float unscaledDelta) {
    for (AudioSource* source : AudioSource::Live()) source->Advance(unscaledDelta);
}

}  // namespace engine
