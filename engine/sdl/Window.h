#pragma once
// The game's window. Frames are drawn by SDL's software renderer into a picture of the canvas's
// own size (Screen), whatever the window's size, and the window's renderer scales that picture
// into the window's letterbox in one copy (CanvasPresenter: on the graphics card where there is
// one; with vsync when the display offers it). So a frame costs the same in a small window and on a
// 4K screen.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/CanvasPresenter.h"
#include "engine/sdl/RenderTarget.h"

namespace engine::sdl {

class Window final : public RenderTarget {
public:
    // Null (logged) when no window can be opened (no display).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window() override;

    // The picture frames are drawn into; it is made anew (a new renderer) when the canvas's size
    // changes.
    SDL_Renderer* renderer() const override { return canvas_->renderer(); }
    SDL_Surface* pixels() const override { return canvas_->pixels(); }
    bool SizeChanged() const override;
    void Rebuild() override;
    void Present() override;

    SDL_Window* window() const { return window_; }
    // Presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }

private:
    Window(SDL_Window* window, SDL_Renderer* presenter, bool vsync)
        : window_(window), presenter_(presenter), vsync_(vsync) {}
    // A picture of the canvas's size and its presenter.
    bool Resize(int width, int height);

    SDL_Window* window_;
    SDL_Renderer* presenter_;
    bool vsync_;
    std::unique_ptr<OffscreenTarget> canvas_;
    std::unique_ptr<CanvasPresenter> presentation_;
};

}  // namespace engine::sdl
