/*
 * Paints one frame of a world onto a render target in three stages that share one painter.
 * ClearAround blackens what no opaque camera will cover, DrawCamera then lays each camera's
 * background and items inside its own clip, and EndFrame flushes the painter and drops floor
 * pictures nobody used. The first two stages rely on the same tests of a view (drawable, opaque,
 * whole pixels), so pixels left uncleared are the ones a background later overwrites.
 */
#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyPostProcess.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/sdl/ChromaticSplit.h"
#include "engine/sdl/RendererDraw.h"

namespace engine::sdl {

namespace {

// A view with a fractional edge, say x = 10.5, covers its border pixels only in part, so it can
// neither stand in for a clear nor carry a kept floor picture.
bool WholePixels(const Rect& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
           r.height == std::floor(r.height);
}

bool Draws(const CameraView& view) {
    return view.pixelsPerUnit > 0 && view.pixelRect.width > 0 && view.pixelRect.height > 0;
}

}  // namespace

// Members are built in declaration order, so painter_ must stay declared before text_ and canvas_,
// which take references to it, and text_ before canvas_.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SDL_Surface* pixels, Fonts& fonts)
    : painter_(renderer, pixels), text_(painter_, fonts), canvas_(painter_, &text_), baker_(renderer),
      pictures_(renderer) {}

void SceneDrawer::ClearAround(const std::vector<const Camera*>& cameras, const Letterbox& box) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(painter_.renderer(), &width, &height);
    // The largest part an opaque camera lays its background over (whole pixels, so every pixel).
    SDL_Rect covered{0, 0, 0, 0};
    const SDL_Rect whole{0, 0, width, height};
    for (const Camera* camera : cameras) {
        const CameraView view = CameraView::Of(*camera, box);
        // The alpha only decides whether there is a background: DrawCamera paints any alpha above
        // 0 as fully opaque, so such a camera counts as covering.
        if (camera->backgroundColor.a <= 0 || !Draws(view) || !WholePixels(view.pixelRect)) continue;
        const Rect& r = view.pixelRect;
        const SDL_Rect part{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                            static_cast<int>(r.height)};
        SDL_Rect inside;
        // Only the part on the target counts: x = -10 with width 100 leaves 90 columns. On equal
        // areas the earlier camera stays.
        if (SDL_IntersectRect(&part, &whole, &inside) &&
            static_cast<long>(inside.w) * inside.h > static_cast<long>(covered.w) * covered.h)
            covered = inside;
    }
    // No camera covers anything, so the whole target is cleared.
    if (covered.w <= 0) {
        painter_.Fill(nullptr, Color::black());
        return;
    }
    // Above, below, left and right of it.
    const auto bar = [](int x0, int y0, int x1, int y1) {
        return Rect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                    static_cast<float>(y1 - y0)};
    };
    const int right = covered.x + covered.w, bottom = covered.y + covered.h;
    // On a 1280x720 target with covered at x 160, width 960 and full height, the top and bottom
    // bars have height 0 and are skipped, leaving black at x 0 to 160 and 1120 to 1280.
    for (const Rect& around : {bar(0, 0, width, covered.y), bar(0, bottom, width, height),
                               bar(0, covered.y, covered.x, bottom), bar(right, covered.y, width, bottom)})
        if (around.width > 0 && around.height > 0) painter_.Fill(&around, Color::black());
}

void SceneDrawer::DrawCamera(const Camera& camera, const RenderList& list, const Letterbox& box) {
    const CameraView view = CameraView::Of(camera, box);
    if (!Draws(view)) return;
    painter_.SetClip(&view.pixelRect);
    DrawContext context{canvas_, baker_, text_, Time::time()};
    if (camera.backgroundColor.a > 0 && WholePixels(view.pixelRect) && keepFloors_) {
        FloorOf(camera).Draw(context, list.items(), view, WithAlpha(camera.backgroundColor, 1));
    } else {
        if (camera.backgroundColor.a > 0)
            painter_.Fill(&view.pixelRect, WithAlpha(camera.backgroundColor, 1));
        // Without a background fill here, an overlay camera's items land on what earlier cameras
        // drew.
        for (const DrawItem& item : list.items()) DrawItemThrough(context, item, view);
    }
    ApplyScreenEffect(camera, view);
    painter_.SetClip(nullptr);
}

void SceneDrawer::ApplyScreenEffect(const Camera& camera, const CameraView& view) {
    const auto* effect = camera.GetComponent<ApplyPostProcess>();
    if (!effect || !effect->isActiveAndEnabled() || !effect->Splits()) return;
    // The split works on the pixels themselves, so without a surface the effect is skipped.
    SDL_Surface* surface = painter_.SyncedPixels();
    if (!surface) return;
    const Rect& part = view.pixelRect;
    const SDL_Rect area{static_cast<int>(std::floor(part.x)), static_cast<int>(std::floor(part.y)),
                        static_cast<int>(std::ceil(part.width)), static_cast<int>(std::ceil(part.height))};
    // Offsets are fractions of the view; rows run down the target, world y up.
    const auto shift = [&](const char* x, const char* y) {
        // With a view 800 wide and 600 high, offsets of 0.01 and 0.01 become 8 columns and -6
        // rows.
        return PixelShift{static_cast<int>(std::lround(effect->PPMat.GetFloat(x) * part.width)),
                          static_cast<int>(std::lround(-effect->PPMat.GetFloat(y) * part.height))};
    };
    SplitChannels(*surface, area, shift("_OffsetRedX", "_OffsetRedY"), shift("_OffsetBlueX", "_OffsetBlueY"),
                  splitScratch_);
    // The kept floor picture must be laid down again where the split wrote.
    painter_.MarkWritten(area);
}

// Pictures are keyed by the camera's address. The unique_ptr keeps each one in place when floors_
// grows, so the returned reference holds until EndFrame drops the entry.
FloorPicture& SceneDrawer::FloorOf(const Camera& camera) {
    auto it = std::find_if(floors_.begin(), floors_.end(),
                           [&](const CameraFloor& f) { return f.camera == &camera; });
    if (it == floors_.end())
        it = floors_.insert(floors_.end(), {&camera, std::make_unique<FloorPicture>(painter_), false});
    it->used = true;
    return *it->floor;
}

void SceneDrawer::EndFrame() {
    // The pictures of cameras that drew nothing this frame go.
    std::erase_if(floors_, [](const CameraFloor& f) { return !f.used; });
    // Each picture must be asked for again in the coming frame to survive its end.
    for (CameraFloor& f : floors_) f.used = false;
    painter_.Flush();
    text_.EndFrame();
    baker_.EndFrame();
}

}  // namespace engine::sdl
