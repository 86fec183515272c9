#pragma once
// What plays the frame's sound (step 6, after rendering): the null backend of headless runs, or
// the window's audio device.

namespace engine {

class World;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Called once per frame with the frame's unscaled seconds.
    virtual void Update(World& world, float unscaledDelta) = 0;
};

// Plays nothing; keeps every source's play position moving on the frame clock, so headless runs
// and tests see clips start, loop and end as they would with sound.
class NullAudioBackend final : public AudioBackend {
public:
    void Update(World& world, float unscaledDelta) override;
};

}  // namespace engine
