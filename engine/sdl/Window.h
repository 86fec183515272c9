#pragma once
// The game's window: resizable, with SDL's accelerated renderer waiting for the display's refresh
// when there is one, else SDL's software renderer. The frame is drawn at the window's own pixel
// size (the canvas is letterboxed into it), so text and shapes stay sharp at any size.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/RenderTarget.h"

namespace engine::sdl {

class Window final : public RenderTarget {
public:
    // Null (logged) when no window can be opened (no display).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    SDL_Window* window() const { return window_; }
    void Present() override { SDL_RenderPresent(renderer_); }
    // Presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
        : window_(window), renderer_(renderer), vsync_(vsync) {}
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
};

}  // namespace engine::sdl
