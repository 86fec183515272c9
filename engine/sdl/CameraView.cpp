/*
 * Builds a CameraView from a camera's canvas rect, position and size, taken through the letterbox.
 */
#include "engine/sdl/CameraView.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace engine::sdl {

CameraView CameraView::Of(const Camera& camera, const Letterbox& box) {
    CameraView view;
    const Rect canvas = camera.pixelRect();
    view.pixelRect = box.CanvasRectToWindow(canvas);
    const Vector3 position = camera.transform().position();
    view.centre = {position.x, position.y};
    const float size = camera.orthographicSize;
    // A rect 720 high, size 5 and box scale 2 give 720 / 10 * 2 = 144 pixels per unit; a size of 0
    // or less gives 0 instead of dividing.
    view.pixelsPerUnit = size > 0 ? canvas.height / (2 * size) * box.scale : 0;
    view.halfExtents = {size * camera.aspect(), size};
    const Vector2 middle = box.CanvasToWindow(canvas.center());
    const float ppu = view.pixelsPerUnit;
    view.worldToPixel = {
        {middle.x - view.centre.x * ppu, middle.y + view.centre.y * ppu}, {ppu, 0}, {0, -ppu}};
    return view;
}

}  // namespace engine::sdl
