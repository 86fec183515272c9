#include "engine/sdl/Window.h"

#include <string_view>

#include "engine/Log.h"

namespace engine::sdl {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The software renderer accepts the vsync flag but never waits for the display.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && info.name &&
                       std::string_view(info.name) != "software";
    Log::Info(std::string("Window renderer: ") + (info.name ? info.name : "?") + (vsync ? ", vsync" : ""));
    return std::unique_ptr<Window>(new Window(window, renderer, vsync));
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::sdl
