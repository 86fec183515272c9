#pragma once
// The tutorials' own synthesised clips: "tutorial music", a gentle looping arpeggio for the
// missions, and "talk", the speech box's chirp.

#include <memory>
#include <string_view>

#include "engine/Audio.h"

struct TutorialSounds {
    TutorialSounds() = delete;

    static constexpr std::string_view Music = "tutorial music";
    static constexpr std::string_view Talk = "talk";

    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
};
