#include "engine/sdl/Painter.h"

#include <cmath>

namespace engine::sdl {

namespace {

SDL_BlendMode ToSdlBlend(Blend blend) {
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SDL_Color ToSdlColor(const Color& colour) {
    // The engine's own rounding, so that a drawn colour reads back as Color32(colour).
    const Color32 c(colour);
    return {c.r, c.g, c.b, c.a};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(kBatchVertices);
    indices_.reserve(kBatchVertices * 3);
    SDL_SetRenderDrawBlendMode(renderer_, ToSdlBlend(blend_));
}

int Painter::Reserve(int count) {
    if (static_cast<int>(vertices_.size()) + count > kBatchVertices) Flush();
    return static_cast<int>(vertices_.size());
}

int Painter::Vertex(Vector2 pixel, const Color& colour) {
    vertices_.push_back({{pixel.x, pixel.y}, ToSdlColor(colour), {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Painter::SetBlend(Blend blend) {
    if (blend == blend_) return;
    Flush();
    blend_ = blend;
    SDL_SetRenderDrawBlendMode(renderer_, ToSdlBlend(blend_));
}

void Painter::SetClip(const Rect* clip) {
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_FRect& dest, double angle, SDL_RendererFlip flip,
                          const Color& tint) {
    Flush();
    const SDL_Color c = ToSdlColor(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, ToSdlBlend(blend_));
    // A plain copy takes the renderers' fast path.
    if (angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angle, nullptr, flip);
    ++drawCalls_;
}

void Painter::CopyOpaque(SDL_Texture* texture, const SDL_Rect& part, const SDL_FRect& dest,
                         const Color& tint) {
    Flush();
    const SDL_Color c = ToSdlColor(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, texture, &part, &dest);
    ++drawCalls_;
}

void Painter::Fill(const Rect* area, const Color& colour) {
    Flush();
    const SDL_Color c = ToSdlColor(colour);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (area) {
        const SDL_FRect r{area->x, area->y, area->width, area->height};
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, ToSdlBlend(blend_));
}

void Painter::FillRect(const Rect& area, const Color& colour) {
    if (colour.a <= 0 || area.width <= 0 || area.height <= 0) return;
    Flush();
    const SDL_Color c = ToSdlColor(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
}

void Painter::Flush() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

long Painter::TakeDrawCalls() {
    const long count = drawCalls_;
    drawCalls_ = 0;
    return count;
}

}  // namespace engine::sdl
