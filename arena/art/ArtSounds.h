#pragma once
// The arena art's own sounds, added to the game's synthesised clips: "burn", the crackling loop of
// a damaged block.

#include <memory>
#include <string_view>

#include "engine/Audio.h"

struct ArtSounds {
    ArtSounds() = delete;

    // Any clip of the game by name (null for unknown names), the art's own included.
    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
};
