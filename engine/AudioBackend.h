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

}  // namespace engine
