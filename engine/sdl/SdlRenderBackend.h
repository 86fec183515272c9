#pragma once
// The SDL2 render backend: each frame it gathers the world's renderers, draws them through every
// camera (cameras with a target texture into their picture, the others letterboxed onto the
// target), then the UI, then presents. Text uses DejaVu Sans, which also measures the UI's texts
// while the backend lives.

#include <memory>
#include <string>
#include <vector>

#include "engine/RenderBackend.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/RenderList.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/sdl/SceneDrawer.h"

namespace engine {
class RenderTexture;
}

namespace engine::sdl {

class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(std::unique_ptr<RenderTarget> target);
    ~SdlRenderBackend() override;

    // An offscreen backend drawing at that size; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height);

    void Render(World& world) override;

    RenderTarget& target() { return *target_; }
    // Draws the world now and writes it as a PNG; false (logged) on failure.
    bool SaveScreenshot(World& world, const std::string& path);

    // SDL draw calls of the last frame (benchmarks).
    long lastFrameDrawCalls() const { return lastFrameDrawCalls_; }
    // Off: the floor layers are drawn every frame instead of kept as pictures (tests compare).
    void SetKeepFloors(bool keep) { keepFloors_ = keep; }

private:
    struct TextureSlot {
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<OffscreenTarget> target;
        std::unique_ptr<SceneDrawer> drawer;
    };
    void DrawIntoTexture(const Camera& camera);
    void DrawFrame(World& world);

    std::unique_ptr<RenderTarget> target_;
    Fonts fonts_;
    std::unique_ptr<SceneDrawer> drawer_;
    RenderList list_;
    std::vector<TextureSlot> textureSlots_;
    long lastFrameDrawCalls_ = 0;
    bool keepFloors_ = true;
};

}  // namespace engine::sdl
