/*
 * Shows a finished canvas in a renderer's output, letterboxed, by one of two routes. Present fits
 * the box on each call and picks the route: a texture of the canvas's size is updated and scaled
 * by the renderer, or, for a software renderer and a whole factor, a texture of the output's size
 * is filled on the processor and copied unscaled. That second texture is made on first need and
 * remade when the output's size changes; if making it fails, the object keeps to the first route
 * from then on.
 */
#include "engine/sdl/CanvasPresenter.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

namespace {

constexpr std::uint32_t OpaqueBlack = 0xFF000000u;

// Steps in bytes, since a pitch is a byte count and may be more than width * 4.
std::uint32_t* Row(void* pixels, int pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
}

void FillBlack(std::uint32_t* from, int count) {
    for (int i = 0; i < count; ++i) from[i] = OpaqueBlack;
}

}  // namespace

std::unique_ptr<CanvasPresenter> CanvasPresenter::Create(SDL_Renderer* presenter, int canvasWidth, int canvasHeight) {
    SDL_Texture* frame = SDL_CreateTexture(presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           canvasWidth, canvasHeight);
    if (!frame) {
        Log::Error(std::string("No picture for the window's frames: ") + SDL_GetError());
        return nullptr;
    }
    // If the query fails, info stays zeroed and the renderer counts as one that is not software.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(presenter, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.name && std::string_view(info.name) == "software");
    return std::unique_ptr<CanvasPresenter>(new CanvasPresenter(presenter, frame, software));
}

// The renderer is borrowed and must outlive this object, because destroying a renderer takes its
// textures along.
CanvasPresenter::~CanvasPresenter() {
    if (output_) SDL_DestroyTexture(output_);
    SDL_DestroyTexture(frame_);
}

// 2.00005 gives 2, while 1.5 rounds to 2 but lies 0.5 away from it and gives 0; a scale of 1 gives
// 0 too.
int CanvasPresenter::WholeFactor(float scale) {
    const float whole = std::round(scale);
    return whole >= 2 && std::fabs(scale - whole) < 1e-4f ? static_cast<int>(whole) : 0;
}

void CanvasPresenter::Present(const SDL_Surface& canvas) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(presenter_, &width, &height) != 0 || width <= 0 || height <= 0) {
        width = canvas.w;
        height = canvas.h;
    }
    const Letterbox box = Letterbox::Fit(canvas.w, canvas.h, width, height);
    const int factor = WholeFactor(box.scale);
    if (factor && software_ && OutputPicture(width, height)) return PresentWholeMultiple(canvas, factor, width, height);
    SDL_SetTextureScaleMode(frame_, factor ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(frame_, nullptr, canvas.pixels, canvas.pitch);
    const SDL_FRect shown{box.left, box.top, static_cast<float>(canvas.w) * box.scale,
                          static_cast<float>(canvas.h) * box.scale};
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    SDL_RenderCopyF(presenter_, frame_, nullptr, &shown);
}

bool CanvasPresenter::OutputPicture(int width, int height) {
    if (output_ && outputWidth_ == width && outputHeight_ == height) return true;
    if (output_) SDL_DestroyTexture(output_);
    output_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!output_) {
        Log::Warning(std::string("No picture of the window's size; the frames are scaled by the renderer: ") +
                     SDL_GetError());
        software_ = false;
        return false;
    }
    SDL_SetTextureBlendMode(output_, SDL_BLENDMODE_NONE);
    outputWidth_ = width;
    outputHeight_ = height;
    return true;
}

void CanvasPresenter::PresentWholeMultiple(const SDL_Surface& canvas, int factor, int width, int height) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(output_, nullptr, &pixels, &pitch) != 0) return;
    const int shownWidth = canvas.w * factor, shownHeight = canvas.h * factor;
    // The division rounds down, so an odd remainder goes to the right or bottom bar: an output
    // 2563 wide showing 2560 has 1 black column on the left and 2 on the right.
    const int left = (width - shownWidth) / 2, top = (height - shownHeight) / 2;
    // A locked texture's memory need not hold its earlier pixels, so the bars are written each
    // time as well.
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = Row(pixels, pitch, y);
        if (y < top || y >= top + shownHeight) {
            FillBlack(row, width);
            continue;
        }
        FillBlack(row, left);
        FillBlack(row + left + shownWidth, width - left - shownWidth);
    }
    ScaleByWholeFactor(canvas, pixels, pitch, factor, left, top);
    SDL_UnlockTexture(output_);
    SDL_RenderCopy(presenter_, output_, nullptr, nullptr);
}

void CanvasPresenter::ScaleByWholeFactor(const SDL_Surface& from, void* to, int toPitch, int factor, int left, int top) {
    const std::size_t rowBytes = static_cast<std::size_t>(from.w) * factor * sizeof(std::uint32_t);
    for (int y = 0; y < from.h; ++y) {
        const std::uint32_t* source = Row(from.pixels, from.pitch, y);
        std::uint32_t* first = Row(to, toPitch, top + y * factor) + left;
        std::uint32_t* out = first;
        for (int x = 0; x < from.w; ++x)
            for (int i = 0; i < factor; ++i) *out++ = source[x];
        // With factor 3 and top 10, canvas row 2 is widened into row 16 and copied to 17 and 18.
        // Only the picture's bytes are copied, so the bars stay as they are.
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(Row(to, toPitch, top + y * factor + copy) + left, first, rowBytes);
    }
}

}  // namespace engine::sdl
