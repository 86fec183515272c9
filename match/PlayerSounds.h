#pragma once
// The character's own sounds, added to the game's synthesised clips: "hurt", a short yelp when its
// body takes damage; "player death", a falling wail as it goes; "pick up", a rising blip as it lifts
// a block. Gives a character's sound sources their clips.

#include <memory>
#include <string_view>

#include "engine/Audio.h"

class Player;

struct PlayerSounds {
    PlayerSounds() = delete;

    static constexpr std::string_view Hurt = "hurt";
    static constexpr std::string_view Death = "player death";
    static constexpr std::string_view PickUp = "pick up";

    // Any clip of the game by name (null for unknown names), the character's own included.
    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
    // Every sound source of the character takes its clip and plays among the effects.
    static void Assign(Player& player);
};
