#pragma once
// The textures of the run-time pictures (engine/Pictures.h) for one renderer: made the first
// time a picture is drawn and again after it changes; let go with the drawer.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/Pictures.h"

namespace engine::sdl {

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Null when the texture cannot be made.
    SDL_Texture* Get(std::string_view name, const StoredPicture& picture);

private:
    struct Made {
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::map<std::string, Made, std::less<>> made_;
};

}  // namespace engine::sdl
