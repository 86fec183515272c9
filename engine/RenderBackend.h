#pragma once
// What draws a frame (step 6): the null backend of headless runs, or a window backend.

namespace engine {

class World;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(World& world) = 0;
};

// Draws nothing; counts the frames it was asked to draw.
class NullRenderBackend final : public RenderBackend {
public:
    void Render(World&) override { ++framesRendered_; }
    int framesRendered() const { return framesRendered_; }

private:
    int framesRendered_ = 0;
};

}  // namespace engine
