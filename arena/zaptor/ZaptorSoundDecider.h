#pragma once
// Picks a firing turret's hum: one pair of clips for player 1's turrets and another for every other
// owner (so the two sides sound apart on every device), the small clip at a low volume for a lone
// turret and the big one louder for any line.

#include <memory>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Zaptor;

class ZaptorSoundDecider : public engine::Component {
public:
    engine::Handle<Zaptor> Laza;
    std::shared_ptr<const engine::AudioClip> Zaptor1Small, Zaptor2Small, Zaptor1Big, Zaptor2Big;

    // Sets the turret's loop's clip and volume for the turret as it is now; the turret then plays it.
    void Decide();
};
