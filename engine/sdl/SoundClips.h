#pragma once
// The game's sounds by name, synthesised on first use and shared: "buy", "place", "sell",
// "refusal", "beam hum" (made to loop seamlessly) and "explosion". They carry their samples, so
// headless runs time them exactly as the window plays them. The game may add its own.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio.h"

namespace engine::sdl {

class SoundClips {
public:
    // Null for an unknown name: the sound stays silent, and the first such request logs it.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);

    using Maker = std::function<std::shared_ptr<const AudioClip>()>;
    // Registering a name again replaces it (a clip already made is made again on the next Get).
    static void Register(std::string name, Maker make);
};

}  // namespace engine::sdl
