/*
 * Turns drawing requests into batched SDL calls or, for small pictures, blends straight into the
 * target's memory. Shapes call Reserve, then Vertex, then Triangle, and their triangles wait until
 * Flush; the other drawing methods flush first so that earlier shapes stay underneath. Two records
 * run alongside: the touched box, which grows even while measuring or outside the clip, and the
 * written tiles, kept only with direct access. Direct writes must go through SyncedPixels, since
 * SDL may still hold queued drawing.
 */
#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/PixelBlend.h"

namespace engine::sdl {

namespace {

// Farther than any target reaches, in pixels.
constexpr float kFar = 1e6f;

SDL_BlendMode ToSdlBlend(Blend blend) {
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SDL_Color ToSdlColor(const Color& colour) {
    if (colour == Color::white()) return {255, 255, 255, 255};  // untinted copies and stamps
    // The engine's own rounding, so that a drawn colour reads back as Color32(colour).
    const Color32 c(colour);
    return {c.r, c.g, c.b, c.a};
}

StampPicture::StampPicture(SDL_Surface* pixels) : pixels_(pixels) {
    rows_.resize(static_cast<std::size_t>(pixels_->h));
    for (int y = 0; y < pixels_->h; ++y) {
        // Rows are stepped by pitch in bytes, as a surface may pad them; the top byte of each
        // 32-bit pixel is its alpha.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch);
        // Trims both ends only, so clear pixels in between stay. Alphas 0, 0, 9, 0, 5, 0 give from
        // 2, to 5; an all-clear row ends with both at the width.
        int from = 0, to = pixels_->w;
        while (from < to && row[from] >> 24 == 0) ++from;
        while (to > from && row[to - 1] >> 24 == 0) --to;
        rows_[static_cast<std::size_t>(y)] = {from, to};
    }
}

StampPicture::~StampPicture() {
    SDL_FreeSurface(pixels_);
}

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* pixels) : renderer_(renderer), pixels_(pixels) {
    vertices_.reserve(kBatchVertices);
    indices_.reserve(kBatchVertices * 3);
    if (pixels_) written_.Resize(pixels_->w, pixels_->h);
    // SDL starts without blending, and SetBlend returns early for the mode already in blend_, so
    // the two must agree from the start.
    SDL_SetRenderDrawBlendMode(renderer_, ToSdlBlend(blend_));
}

SDL_Surface* Painter::SyncedPixels() {
    if (!pixels_) return nullptr;
    Flush();
    // Flush only hands the batch to SDL, which may queue it; this makes SDL carry it out before
    // the memory is read or written.
    if (queued_) SDL_RenderFlush(renderer_);
    queued_ = false;
    return pixels_;
}

int Painter::Reserve(int count) {
    // Flushing happens before a shape starts, not inside it, as it would drop vertices that later
    // indices refer to. With 16382 held, a request for 4 flushes and returns 0.
    if (static_cast<int>(vertices_.size()) + count > kBatchVertices) Flush();
    return static_cast<int>(vertices_.size());
}

int Painter::Vertex(Vector2 pixel, const Color& colour) {
    // A pixel of room: SDL fills the pixels whose centres a triangle covers.
    Touch(pixel.x - 1, pixel.y - 1, pixel.x + 1, pixel.y + 1);
    vertices_.push_back({{pixel.x, pixel.y}, ToSdlColor(colour), {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Painter::SetBlend(Blend blend) {
    if (blend == blend_) return;
    // Pending triangles were meant for the old mode, and SDL applies the mode current when they
    // are handed over.
    Flush();
    blend_ = blend;
    SDL_SetRenderDrawBlendMode(renderer_, ToSdlBlend(blend_));
}

void Painter::SetClip(const Rect* clip) {
    if (!clip) {
        Flush();
        clipped_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outwards so that partly covered pixels stay drawable: x 10.4 with width 5.2 becomes
    // 10 to 16.
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    const SDL_Rect wanted{x0, y0, x1 - x0, y1 - y0};
    // The same clip again keeps the pending batch.
    if (clipped_ && SDL_RectEquals(&wanted, &clip_)) return;
    Flush();
    clipped_ = true;
    clip_ = wanted;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_FRect& dest, double angle, SDL_RendererFlip flip,
                          const Color& tint) {
    Flush();
    float left = dest.x, top = dest.y, right = dest.x + dest.w, bottom = dest.y + dest.h;
    if (angle != 0) {
        // Turned about its centre, it stays within the circle through its corners.
        const float reach = std::sqrt(dest.w * dest.w + dest.h * dest.h) / 2 + 1;
        const float cx = dest.x + dest.w / 2, cy = dest.y + dest.h / 2;
        left = cx - reach, top = cy - reach, right = cx + reach, bottom = cy + reach;
    }
    // Touched before the measuring test, so that a measuring pass reports the same box as real
    // drawing.
    Touch(left, top, right, bottom);
    if (measuring_) return;
    Written(left, top, right, bottom);
    const SDL_Color c = ToSdlColor(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, ToSdlBlend(blend_));
    // A plain copy takes the renderers' fast path.
    if (angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angle, nullptr, flip);
    queued_ = true;
    ++drawCalls_;
}

void Painter::CopyOpaque(SDL_Texture* texture, const SDL_Rect& part, const SDL_FRect& dest,
                         const Color& tint) {
    Flush();
    Touch(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h);
    if (measuring_) return;
    Written(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h);
    const SDL_Color c = ToSdlColor(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    // The tint's alpha is left out: without blending it would be written into the target instead
    // of letting the background show through.
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, texture, &part, &dest);
    queued_ = true;
    ++drawCalls_;
}

void Painter::Stamp(const StampPicture& picture, int left, int top, const Color& tint) {
    if (!CanStamp() ||
        SkipsAll(static_cast<float>(left), static_cast<float>(top),
                 static_cast<float>(left + picture.width()), static_cast<float>(top + picture.height())))
        return;
    // The clip may reach beyond the surface, so both bounds are intersected before any address is
    // computed.
    SDL_Rect area{0, 0, pixels_->w, pixels_->h};
    if (clipped_ && !SDL_IntersectRect(&area, &clip_, &area)) return;
    const int y0 = std::max(top, area.y), y1 = std::min(top + picture.height(), area.y + area.h);
    if (y0 >= y1) return;
    // Only now, with rows left to draw, is the pending batch ended; earlier drawing must be in
    // memory before this blends over it.
    SDL_Surface* target = SyncedPixels();
    written_.Mark({std::max(left, area.x), y0, std::min(left + picture.width(), area.x + area.w), y1});
    const TintedRowBlender blend(ToSdlColor(tint));
    const SDL_Surface& source = picture.pixels();
    for (int y = y0; y < y1; ++y) {
        // The row's shown columns, moved to the target and cut to the area. With left -3, RowFrom
        // 1 and area.x 0, x0 is 0 and reading starts at source column 3.
        const int x0 = std::max(left + picture.RowFrom(y - top), area.x);
        const int x1 = std::min(left + picture.RowTo(y - top), area.x + area.w);
        if (x0 >= x1) continue;
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) +
                                                         (y - top) * source.pitch) +
                         (x0 - left);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + x0;
        blend.Blend(in, out, x1 - x0);
    }
}

void Painter::Fill(const Rect* area, const Color& colour) {
    Flush();
    if (area) {
        Touch(area->x, area->y, area->xMax(), area->yMax());
    } else {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        Touch(0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    if (measuring_) return;
    if (area) {
        Written(area->x, area->y, area->xMax(), area->yMax());
    } else if (pixels_) {
        written_.Mark({0, 0, pixels_->w, pixels_->h});  // a clear ignores the clip
    }
    const SDL_Color c = ToSdlColor(colour);
    // Replaces what is there, alpha included; the mode is put back below because SetBlend would
    // not resend an unchanged one.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (area) {
        const SDL_FRect r{area->x, area->y, area->width, area->height};
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, ToSdlBlend(blend_));
    queued_ = true;
}

void Painter::FillRect(const Rect& area, const Color& colour) {
    // Blending with no alpha or over no area changes nothing, so it neither flushes nor counts as
    // touched.
    if (colour.a <= 0 || area.width <= 0 || area.height <= 0) return;
    Flush();
    Touch(area.x, area.y, area.xMax(), area.yMax());
    if (measuring_) return;
    Written(area.x, area.y, area.xMax(), area.yMax());
    const SDL_Color c = ToSdlColor(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(renderer_, &r);
    queued_ = true;
    ++drawCalls_;
}

void Painter::Flush() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    if (!measuring_) {
        // Marked triangle by triangle, since one box around the batch would also cover the gaps
        // between distant shapes.
        if (pixels_)
            for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
                const SDL_FPoint& a = vertices_[static_cast<std::size_t>(indices_[i])].position;
                const SDL_FPoint& b = vertices_[static_cast<std::size_t>(indices_[i + 1])].position;
                const SDL_FPoint& c = vertices_[static_cast<std::size_t>(indices_[i + 2])].position;
                Written(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                        std::max({a.y, b.y, c.y}));
            }
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        queued_ = true;
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

// The touched box grows even when the answer is to skip. Meeting the clip's edge exactly counts as
// outside, because right and bottom are exclusive.
bool Painter::SkipsAll(float left, float top, float right, float bottom) {
    Touch(left, top, right, bottom);
    return measuring_ ||
           (clipped_ &&
            (right <= static_cast<float>(clip_.x) || bottom <= static_cast<float>(clip_.y) ||
             left >= static_cast<float>(clip_.x + clip_.w) || top >= static_cast<float>(clip_.y + clip_.h)));
}

void Painter::SetMeasuring(bool measuring) {
    // Flush looks at measuring_, so triangles gathered before the switch must be settled under the
    // old value.
    Flush();
    measuring_ = measuring;
}

void Painter::Touch(float left, float top, float right, float bottom) {
    touchedLeft_ = std::min(touchedLeft_, left);
    touchedTop_ = std::min(touchedTop_, top);
    touchedRight_ = std::max(touchedRight_, right);
    touchedBottom_ = std::max(touchedBottom_, bottom);
}

void Painter::Written(float left, float top, float right, float bottom) {
    if (!pixels_) return;
    // A pixel of room, as for what is touched; far or undefined sides reach past the target.
    const auto low = [](float f) {
        // The comparison is false for NaN, which then falls to the far side instead of an
        // undefined cast. Ordinary sides gain a pixel: 3.4 gives 2 here, and 7.2 gives 9 in high.
        return f > -kFar ? static_cast<int>(std::floor(std::min(f, kFar))) - 1 : -1000000;
    };
    const auto high = [](float f) {
        return f < kFar ? static_cast<int>(std::ceil(std::max(f, -kFar))) + 1 : 1000000;
    };
    PixelBox box{low(left), low(top), high(right), high(bottom)};
    if (clipped_) {
        box.x0 = std::max(box.x0, clip_.x), box.y0 = std::max(box.y0, clip_.y);
        box.x1 = std::min(box.x1, clip_.x + clip_.w), box.y1 = std::min(box.y1, clip_.y + clip_.h);
    }
    written_.Mark(box);
}

void Painter::MarkWritten(const SDL_Rect& area) {
    written_.Mark({area.x, area.y, area.x + area.w, area.y + area.h});
}

PixelBox Painter::TakeTouched() {
    PixelBox box;
    // Untouched sides are still inverted, left above right, so the box stays empty. Otherwise it
    // rounds outwards: 1.5 to 3.2 becomes 1 to 4.
    if (touchedLeft_ <= touchedRight_)
        box = {static_cast<int>(std::floor(touchedLeft_)), static_cast<int>(std::floor(touchedTop_)),
               static_cast<int>(std::ceil(touchedRight_)), static_cast<int>(std::ceil(touchedBottom_))};
    touchedLeft_ = touchedTop_ = std::numeric_limits<float>::max();
    touchedRight_ = touchedBottom_ = std::numeric_limits<float>::lowest();
    return box;
}

long Painter::TakeDrawCalls() {
    const long count = drawCalls_;
    drawCalls_ = 0;
    return count;
}

}  // namespace engine::sdl
