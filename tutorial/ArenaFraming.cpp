#include "tutorial/ArenaFraming.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "match/CameraManager.h"

void ArenaFraming::FrameLeavingRoom(CameraManager& framing, engine::Camera& camera, const Room& room) {
    const float canvasHeight = float(engine::Screen::height());
    const float clearShare = std::clamp((room.TopPixels + room.BottomPixels) / canvasHeight, 0.0f, 0.9f);
    const float topShare = canvasHeight > 0 ? room.TopPixels / canvasHeight : 0;
    engine::Rect map = framing.GetCameraBounds();
    map.x -= room.Margin;
    map.y -= room.Margin;
    map.width += 2 * room.Margin;
    map.height += 2 * room.Margin;
    // The view's height: the map's height in the canvas's free rows, and its width across the
    // canvas, whichever needs more.
    const float aspect = camera.aspect() > 0 ? camera.aspect() : 16.0f / 9.0f;
    const float viewHeight = std::max(map.height / (1 - clearShare), map.width / aspect);
    const float spare = viewHeight * (1 - clearShare) - map.height;
    // The map sits in the middle of the free rows; the view reaches the strips beyond them.
    const float top = map.yMax() + spare / 2 + viewHeight * topShare;
    framing.AddPoint({map.x, top - viewHeight, 0});
    framing.AddPoint({map.xMax(), top, 0});
    framing.SetCameraToVolumeBounds(&camera);
}
