#pragma once
// The game's sounds by name, made on first use and shared: "buy", "place", "sell",
// "refusal", "explosion", "beam start", and the beam hums made to loop seamlessly, one per side and
// size: "beam hum 1 small", "beam hum 2 small", "beam hum 1 big", "beam hum 2 big". Their lengths are
// known at once, so headless runs time them exactly as the window plays them; their samples are
// synthesised only when a backend that plays sound asks (PrebuildAll, which the audible backend
// runs in the background from its start), never headless. The game may add its own.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace engine {

class SoundClips {
public:
    // Null for an unknown name: the sound stays silent, and the first such request logs it.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);

    using Maker = std::function<std::shared_ptr<const AudioClip>()>;
    // Registering a name again replaces it (a clip already made is made again on the next Get).
    static void Register(std::string name, Maker make);

    // A clip of that length whose samples synthesise makes on first play.
    static std::shared_ptr<const AudioClip> Synthesised(std::string name, float seconds,
                                                        std::function<std::vector<float>()> synthesise);
    // Makes every registered clip with its samples, the shortest first; safe on another thread
    // (Get does not wait for it).
    static void PrebuildAll();
};

}  // namespace engine
