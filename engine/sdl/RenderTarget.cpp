/*
 * Reads frames back into pictures, writes those as PNG or into render textures, and supplies the
 * targets that draw in memory. OffscreenTarget owns a surface and the software renderer that draws
 * into it. ScaledOffscreenTarget joins two of these: a frame is drawn on the canvas, and Present
 * scales it into the window's picture. Since its renderer is the canvas's, Capture on a scaled
 * target gives the unscaled frame; the scaled one is captured through window().
 */
#include "engine/sdl/RenderTarget.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"

namespace engine::sdl {

void RenderTarget::OutputSize(int& width, int& height) const {
    // A failed query becomes a size of zero, which callers can test for as Capture does.
    if (SDL_GetRendererOutputSize(renderer(), &width, &height) != 0) width = height = 0;
}

std::optional<Picture> RenderTarget::Capture() const {
    Picture picture;
    OutputSize(picture.width, picture.height);
    if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    static_assert(sizeof(Color32) == 4);
    // Rows are packed without gaps at four bytes a pixel, so a picture 640 wide has a pitch of
    // 2560 bytes.
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             picture.width * 4) != 0) {
        Log::Error(std::string("Reading the frame back failed: ") + SDL_GetError());
        return std::nullopt;
    }
    // A frame is opaque; SDL's blending wears the target's alpha down a little with every copy.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

namespace {

// An SDL stream that appends what is written to a byte vector: the picture is encoded in memory
// and saved by the game's own atomic writer.
SDL_RWops* AppendingStream(std::vector<std::uint8_t>& bytes) {
    // The stream keeps only a pointer to the vector, which therefore has to outlive it.
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
        // Writing only ever appends, so the position is always the end. Asking for it (offset 0
        // from the current place or the end) works; any other move is refused.
        return (whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0 ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), begin, begin + size * count);
        // SDL counts items here, not bytes, and the full count means success.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

bool Picture::SavePng(const std::string& path) const {
    // The surface borrows the pixels instead of copying them, and freeing it leaves them in place.
    // Encoding only reads them, hence the const_cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Saving file FAILED: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    std::vector<std::uint8_t> png;
    SDL_RWops* stream = AppendingStream(png);
    // The final 1 has SDL2_image close the stream, which runs the close function above and frees
    // it.
    const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        Log::Error("Saving file FAILED: " + path + " (" + IMG_GetError() + ")");
        return false;
    }
    // A picture asked for on the command line goes only into a folder that is there.
    return Files::WriteAllBytes(path, png, {.createFolders = false});
}

void Picture::CopyInto(RenderTexture& texture) const {
    // When the sizes differ, only the shared part is copied, lined up at the top left. Rows are
    // turned over on the way: in a texture 4 high, the picture's row 0 lands in row 3.
    const int w = std::min(width, texture.width()), h = std::min(height, texture.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(&texture.pixels()[static_cast<std::size_t>(texture.height() - 1 - y) * texture.width()],
                    &pixels[static_cast<std::size_t>(y) * width],
                    static_cast<std::size_t>(w) * sizeof(Color32));
}

// Sizes below 1 are raised to 1, so an empty size still gives a usable target.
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
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

std::unique_ptr<ScaledOffscreenTarget> ScaledOffscreenTarget::Create(int canvasWidth, int canvasHeight,
                                                                     int windowWidth, int windowHeight) {
    std::unique_ptr<OffscreenTarget> canvas = OffscreenTarget::Create(canvasWidth, canvasHeight);
    std::unique_ptr<OffscreenTarget> window = OffscreenTarget::Create(windowWidth, windowHeight);
    if (!canvas || !window) return nullptr;
    // The presenter draws with the window's renderer at the canvas's size, so both targets must
    // exist before it.
    std::unique_ptr<CanvasPresenter> presentation =
        CanvasPresenter::Create(window->renderer(), canvas->width(), canvas->height());
    if (!presentation) return nullptr;
    return std::unique_ptr<ScaledOffscreenTarget>(
        new ScaledOffscreenTarget(std::move(canvas), std::move(window), std::move(presentation)));
}

void ScaledOffscreenTarget::Present() {
    // SDL queues drawing commands; the flush gets them into the canvas's surface before the
    // presenter reads its pixels.
    SDL_RenderFlush(canvas_->renderer());
    presentation_->Present(*canvas_->surface());
    // The scaled copy is queued as well, and has to be carried out before the window's surface is
    // read directly.
    SDL_RenderFlush(window_->renderer());
}

}  // namespace engine::sdl
