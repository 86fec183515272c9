/*
 * Opens an SDL window with its renderer and keeps a separate canvas that is copied into it. Open
 * builds the SDL objects first, then Resize adds the canvas and its presenter; a Window is handed
 * out only once both exist, so the other methods use them unchecked. When SizeChanged reports a
 * difference from Screen, Rebuild replaces the pair.
 */
#include "engine/sdl/Window.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/sdl/EventPump.h"

namespace engine::sdl {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    // Full screen as the player left it (F11, EventPump.h).
    const Uint32 fullscreen = PlayerPrefs::GetInt(FullscreenPref) == 1 ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        // Every failure after the init gives the video subsystem back, as SDL counts inits and
        // quits.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* presenter =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Second try without acceleration or vsync, for machines where the first renderer cannot be
    // made.
    if (!presenter) presenter = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!presenter) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(presenter, &info);
    // The software renderer accepts the vsync flag but never waits for the display.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && info.name &&
                       std::string_view(info.name) != "software";
    Log::Info(std::string("Window renderer: ") + (info.name ? info.name : "?") + (vsync ? ", vsync" : ""));
    std::unique_ptr<Window> made(new Window(window, presenter, vsync));
    // From here the Window owns the SDL objects, so a failed Resize needs no cleanup by hand: the
    // destructor does it.
    if (!made->Resize(Screen::width(), Screen::height())) return nullptr;
    return made;
}

Window::~Window() {
    // Members would otherwise outlive this body, and the presentation was created on presenter_,
    // so both go before the renderer and window.
    canvas_.reset();
    presentation_.reset();
    SDL_DestroyRenderer(presenter_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Resize(int width, int height) {
    std::unique_ptr<OffscreenTarget> canvas = OffscreenTarget::Create(width, height);
    std::unique_ptr<CanvasPresenter> presentation =
        canvas ? CanvasPresenter::Create(presenter_, canvas->width(), canvas->height()) : nullptr;
    // Nothing is replaced until both new parts exist, so canvas_ and presentation_ keep matching
    // sizes.
    if (!presentation) return false;
    canvas_ = std::move(canvas);
    presentation_ = std::move(presentation);
    return true;
}

bool Window::SizeChanged() const {
    return Screen::width() != canvas_->width() || Screen::height() != canvas_->height();
}

void Window::Rebuild() {
    // After a failure SizeChanged goes on reporting true, so a caller that polls it can try again.
    Resize(Screen::width(), Screen::height());  // on failure the old size stays
}

void Window::Present() {
    // SDL may still hold queued draw calls; without the flush the surface could be copied before
    // they reach it.
    SDL_RenderFlush(canvas_->renderer());
    presentation_->Present(*canvas_->surface());
    SDL_RenderPresent(presenter_);
}

}  // namespace engine::sdl
