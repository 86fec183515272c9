#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/sdl/RendererDraw.h"

namespace engine::sdl {

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SDL_Surface* pixels, Fonts& fonts)
    : painter_(renderer, pixels), text_(painter_, fonts), canvas_(painter_, &text_), baker_(renderer),
      pictures_(renderer) {}

void SceneDrawer::DrawCamera(const Camera& camera, const RenderList& list, const Letterbox& box) {
    const CameraView view = CameraView::Of(camera, box);
    if (view.pixelsPerUnit <= 0 || view.pixelRect.width <= 0 || view.pixelRect.height <= 0) return;
    painter_.SetClip(&view.pixelRect);
    DrawContext context{canvas_, baker_, text_, Time::time()};
    const Rect& r = view.pixelRect;
    const bool wholePixels = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                             r.height == std::floor(r.height);
    if (camera.backgroundColor.a > 0 && wholePixels && keepFloors_) {
        FloorOf(camera).Draw(context, list.items(), view, WithAlpha(camera.backgroundColor, 1));
    } else {
        if (camera.backgroundColor.a > 0) painter_.Fill(&view.pixelRect, WithAlpha(camera.backgroundColor, 1));
        for (const DrawItem& item : list.items()) DrawItemThrough(context, item, view);
    }
    painter_.SetClip(nullptr);
}

FloorPicture& SceneDrawer::FloorOf(const Camera& camera) {
    auto it = std::find_if(floors_.begin(), floors_.end(), [&](const CameraFloor& f) { return f.camera == &camera; });
    if (it == floors_.end())
        it = floors_.insert(floors_.end(), {&camera, std::make_unique<FloorPicture>(painter_), false});
    it->used = true;
    return *it->floor;
}

void SceneDrawer::EndFrame() {
    // The pictures of cameras that drew nothing this frame go.
    std::erase_if(floors_, [](const CameraFloor& f) { return !f.used; });
    for (CameraFloor& f : floors_) f.used = false;
    painter_.Flush();
    text_.EndFrame();
    baker_.EndFrame();
}

}  // namespace engine::sdl
