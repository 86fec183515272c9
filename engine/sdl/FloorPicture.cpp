/*
 * Draws a camera's items while keeping those up to the Default layer in an off-screen picture
 * between frames. Draw makes sure the picture fits the target, then See compares this frame's
 * floor items with the last frame's and marks the tiles that differ. DrawWhole or DrawMarked
 * brings target and picture into agreement, and only then are the higher items drawn on the
 * target, so they stay out of the picture. seen_ and last_ hold the two frames' floor items and
 * swap at the end. The items must arrive in key order.
 */
#include "engine/sdl/FloorPicture.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/sdl/ArtDraw.h"
#include "engine/sdl/CameraView.h"
#include "engine/sdl/RendererDraw.h"
#include "engine/sdl/SortingLayers.h"

namespace engine::sdl {

namespace {

template <class A, class B>
bool KeyBefore(const A& a, const B& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
}

template <class A, class B>
bool SameKey(const A& a, const B& b) {
    return a.layer == b.layer && a.order == b.order && a.sequence == b.sequence;
}

// Box ends are exclusive: a box from x 0 to 8 and a rect starting at 8 do not overlap.
bool Overlap(const PixelBox& box, const SDL_Rect& r) {
    return !box.empty() && box.x0 < r.x + r.w && r.x < box.x1 && box.y0 < r.y + r.h && r.y < box.y1;
}

// Copies raw bytes, so both surfaces must share a pixel format; EnsurePicture makes the picture in
// the target's.
void CopyArea(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area) {
    SDL_Rect part;
    const SDL_Rect whole{0, 0, std::min(from.w, to.w), std::min(from.h, to.h)};
    if (!SDL_IntersectRect(&area, &whole, &part)) return;
    const int bytes = from.format->BytesPerPixel;
    for (int y = part.y; y < part.y + part.h; ++y)
        std::memcpy(static_cast<Uint8*>(to.pixels) + y * to.pitch + part.x * bytes,
                    static_cast<const Uint8*>(from.pixels) + y * from.pitch + part.x * bytes,
                    static_cast<std::size_t>(part.w) * bytes);
}

Rect ToRect(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

}  // namespace

FloorPicture::~FloorPicture() {
    if (picture_) SDL_FreeSurface(picture_);
}

void FloorPicture::Draw(DrawContext& context, const std::vector<DrawItem>& items, const CameraView& view,
                        const Color& background) {
    const SDL_Rect area{static_cast<int>(view.pixelRect.x), static_cast<int>(view.pixelRect.y),
                        static_cast<int>(view.pixelRect.width), static_cast<int>(view.pixelRect.height)};
    // A new area or background spoils the whole picture, whatever the items did.
    if (!SDL_RectEquals(&area, &area_) || background != background_) whole_ = true;
    area_ = area;
    background_ = background;
    if (!EnsurePicture()) {  // drawn as it comes
        painter_.Fill(&view.pixelRect, background_);
        for (const DrawItem& item : items) DrawItemThrough(context, item, view);
        return;
    }
    // Since the items are sorted by layer, the first one above Default ends the floor items.
    const int floorRank = SortingLayerRank("Default");
    const std::size_t floorItems =
        static_cast<std::size_t>(std::find_if(items.begin(), items.end(),
                                              [&](const DrawItem& item) { return item.layer > floorRank; }) -
                                 items.begin());
    // Runs before a whole drawing too, because the next frame needs the boxes measured here. With
    // 100 tiles, 51 marked lead to DrawWhole and 50 to DrawMarked.
    See(context, items, floorItems, view);
    // Past half the tiles, drawing them all at once costs less.
    if (whole_ || 2 * changed_.markedNow() > changed_.tileCount())
        DrawWhole(context, items, floorItems, view);
    else
        DrawMarked(context, items, floorItems, view);
    // The target now holds the picture in the view's part; what is drawn from here on is counted
    // as written over it.
    syncedAt_ = painter_.written().NextPeriod();
    for (std::size_t i = floorItems; i < items.size(); ++i) DrawItemThrough(context, items[i], view);
    std::swap(seen_, last_);
}

// Walks both sorted lists in step. With A, B, D last frame and A, C, D now, A is compared, B sorts
// before C and is marked as gone, C is measured as new, and D is compared.
void FloorPicture::See(DrawContext& context, const std::vector<DrawItem>& items, std::size_t floorItems,
                       const CameraView& view) {
    changed_.NextPeriod();
    seen_.resize(floorItems);
    std::size_t before = 0;
    for (std::size_t i = 0; i < floorItems; ++i) {
        const DrawItem& item = items[i];
        Seen& seen = seen_[i];
        seen = {item.layer, item.order, item.sequence, LookOf(item, view, context.time), {}};
        for (; before < last_.size() && KeyBefore(last_[before], seen); ++before)
            changed_.Mark(last_[before].box);  // gone
        if (before < last_.size() && SameKey(last_[before], seen)) {
            const Seen& was = last_[before++];
            // A look of 0 never counts as unchanged, even when it was 0 before.
            if (seen.look != 0 && seen.look == was.look) {
                seen.box = was.box;
                continue;
            }
            changed_.Mark(was.box);
        }
        // Changed or new: where it lands now is found by drawing it without drawing.
        painter_.SetMeasuring(true);
        // Throws away what was touched earlier, so the next take holds this item's box alone.
        painter_.TakeTouched();
        DrawItemThrough(context, item, view);
        seen.box = painter_.TakeTouched();
        painter_.SetMeasuring(false);
        changed_.Mark(seen.box);
    }
    for (; before < last_.size(); ++before) changed_.Mark(last_[before].box);
}

void FloorPicture::DrawWhole(DrawContext& context, const std::vector<DrawItem>& items, std::size_t floorItems,
                             const CameraView& view) {
    ++wholeDrawings_;
    pixelsDrawnAgain_ = static_cast<long>(area_.w) * area_.h;
    pixelsRestored_ = 0;
    whole_ = false;
    painter_.Fill(&view.pixelRect, background_);
    for (std::size_t i = 0; i < floorItems; ++i) DrawItemThrough(context, items[i], view);
    // Copied before Draw goes on to the higher items, which must not get into the picture.
    if (SDL_Surface* target = painter_.SyncedPixels()) CopyArea(*target, *picture_, area_);
}

void FloorPicture::DrawMarked(DrawContext& context, const std::vector<DrawItem>& items,
                              std::size_t floorItems, const CameraView& view) {
    // The target's pixels are last frame's but where anything was drawn over the picture since.
    SDL_Surface* target = painter_.SyncedPixels();
    // First lays the picture back over what was drawn on it since syncedAt_. This is needed even
    // when no floor item changed, so it comes before the early return.
    painter_.written().RunsSince(syncedAt_, area_, parts_);
    pixelsRestored_ = 0;
    for (const SDL_Rect& part : parts_) {
        CopyArea(*picture_, *target, part);
        painter_.MarkWritten(part);  // over what other cameras may keep
        pixelsRestored_ += static_cast<long>(part.w) * part.h;
    }
    pixelsDrawnAgain_ = 0;
    if (changed_.markedNow() == 0) return;
    changed_.PartsSince(changed_.period(), area_, parts_);
    for (const SDL_Rect& part : parts_) {
        const Rect clip = ToRect(part);
        painter_.SetClip(&clip);
        painter_.Fill(&clip, background_);
        // The fill wiped unchanged items as well, so each floor item reaching into the part is
        // drawn again, in order; the clip protects the tiles around it.
        for (std::size_t i = 0; i < floorItems; ++i)
            if (Overlap(seen_[i].box, part)) DrawItemThrough(context, items[i], view);
        pixelsDrawnAgain_ += static_cast<long>(part.w) * part.h;
    }
    // The clip goes back to the view for the higher items that Draw adds next.
    painter_.SetClip(&view.pixelRect);
    target = painter_.SyncedPixels();
    for (const SDL_Rect& part : parts_) CopyArea(*target, *picture_, part);
}

bool FloorPicture::EnsurePicture() {
    const SDL_Surface* target = painter_.SyncedPixels();
    if (!target) return false;
    if (picture_ && picture_->w == target->w && picture_->h == target->h) return true;
    if (picture_) SDL_FreeSurface(picture_);
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format);
    if (!picture_) {
        Log::Error(std::string("No picture for the floor layers: ") + SDL_GetError());
        return false;
    }
    // A new picture holds nothing yet, so marks alone could not tell what to draw.
    whole_ = true;
    changed_.Resize(target->w, target->h);
    return true;
}

}  // namespace engine::sdl
