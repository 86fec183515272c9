/*
 * Sets the clip and volume of a turret's loop from its owner and strength, and leaves the loop
 * alone when the turret or its audio source is gone; a turret without a block gets the second
 * player's clips.
 */
#include "arena/zaptor/ZaptorSoundDecider.h"

#include "arena/Block.h"
#include "arena/zaptor/Zaptor.h"
#include "core/Constants.h"
#include "engine/AudioSource.h"

void ZaptorSoundDecider::Decide() {
    const Zaptor* turret = Laza.get();
    engine::AudioSource* loop = turret ? turret->ZaptorLoop.get() : nullptr;
    if (!turret || !loop) return;
    const Block* blok = turret->GetBlock();
    const bool first = blok && blok->PlayerNum == 1;
    const bool small = turret->_DamageType == DamageType::OneNormal;
    if (small) {
        loop->clip = first ? Zaptor1Small : Zaptor2Small;
        loop->volume = Constants::SmallZaptorVolume;
    } else {
        loop->clip = first ? Zaptor1Big : Zaptor2Big;
        loop->volume = Constants::MegaZaptorVolume;
    }
}
