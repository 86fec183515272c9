#include "engine/sdl/RenderTarget.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/RenderTexture.h"

namespace engine::sdl {

void RenderTarget::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer(), &width, &height) != 0) width = height = 0;
}

std::optional<Picture> RenderTarget::Capture() const {
    Picture picture;
    OutputSize(picture.width, picture.height);
    if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    static_assert(sizeof(Color32) == 4);
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             picture.width * 4) != 0) {
        Log::Error(std::string("Reading the frame back failed: ") + SDL_GetError());
        return std::nullopt;
    }
    // A frame is opaque; SDL's blending wears the target's alpha down a little with every copy.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

bool Picture::SavePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Saving file FAILED: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Log::Error("Saving file FAILED: " + path + " (" + IMG_GetError() + ")");
    return saved;
}

void Picture::CopyInto(RenderTexture& texture) const {
    const int w = std::min(width, texture.width()), h = std::min(height, texture.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(&texture.pixels()[static_cast<std::size_t>(texture.height() - 1 - y) * texture.width()],
                    &pixels[static_cast<std::size_t>(y) * width],
                    static_cast<std::size_t>(w) * sizeof(Color32));
}

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    // The software renderer's own texture format: copies onto it need no conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Offscreen picture: no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Offscreen picture: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(surface, renderer));
}

OffscreenTarget::~OffscreenTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

}  // namespace engine::sdl
