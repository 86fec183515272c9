#pragma once
// Where a frame is drawn: a window's renderer, or an SDL software surface in memory (screenshots,
// tests, pictures cameras draw into) that needs no display.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Mathf.h"
#include "engine/sdl/CanvasPresenter.h"

namespace engine {
class RenderTexture;
}

namespace engine::sdl {

// Pixels read back from a target, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // PNG through SDL2_image; false (logged) when it cannot be written.
    bool SavePng(const std::string& path) const;
    // Into a render texture of the same size, whose rows run from the bottom.
    void CopyInto(RenderTexture& texture) const;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* renderer() const = 0;
    // The software surface the renderer draws into.
    virtual SDL_Surface* pixels() const = 0;
    // A window that was resized: Rebuild makes a new renderer of the new size, once everything
    // made with the old one (textures) is gone.
    virtual bool SizeChanged() const { return false; }
    virtual void Rebuild() {}
    // Called once the frame is drawn.
    virtual void Present() {}

    void OutputSize(int& width, int& height) const;
    // What the target shows now, opaque; empty (logged) when it cannot be read.
    std::optional<Picture> Capture() const;
};

class OffscreenTarget final : public RenderTarget {
public:
    // Null (logged) when SDL cannot make the surface or its renderer.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height);
    ~OffscreenTarget() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    SDL_Surface* pixels() const override { return surface_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    const SDL_Surface* surface() const { return surface_; }

private:
    OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// The window's way of drawing without a display: frames are drawn at the canvas's size and then
// scaled, in one copy, into a picture of the window's size (CanvasPresenter, here in software, as
// on a machine without a graphics card).
class ScaledOffscreenTarget final : public RenderTarget {
public:
    // Null (logged) when SDL cannot make the pictures.
    static std::unique_ptr<ScaledOffscreenTarget> Create(int canvasWidth, int canvasHeight, int windowWidth,
                                                         int windowHeight);

    SDL_Renderer* renderer() const override { return canvas_->renderer(); }
    SDL_Surface* pixels() const override { return canvas_->pixels(); }
    void Present() override;
    // What the window shows after Present.
    const OffscreenTarget& window() const { return *window_; }

private:
    ScaledOffscreenTarget(std::unique_ptr<OffscreenTarget> canvas, std::unique_ptr<OffscreenTarget> window,
                          std::unique_ptr<CanvasPresenter> presentation)
        : canvas_(std::move(canvas)), window_(std::move(window)), presentation_(std::move(presentation)) {}
    std::unique_ptr<OffscreenTarget> canvas_, window_;
    std::unique_ptr<CanvasPresenter> presentation_;
};

}  // namespace engine::sdl
