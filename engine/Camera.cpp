/*
 * Picks the main camera and converts points between world, viewport and screen. World and screen
 * meet in viewport space: orthographicSize and aspect() scale the world side, pixelRect the screen
 * side. The two directions undo each other as long as the extents are not zero.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace engine {

Camera* Camera::main() {
    Camera* first = nullptr;
    // live_ follows the order of enabling, which changes when a camera is switched off and on, so
    // creation order is compared instead.
    for (Camera* camera : live_)
        if (!camera->targetTexture &&
            (!first || camera->gameObject()->creationOrder() < first->gameObject()->creationOrder()))
            first = camera;
    return first;
}

Rect Camera::pixelRect() const {
    const float w =
        targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    const float h =
        targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    // A rect of width 0.5 on a 1280-pixel screen gives 640 pixels.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rect without height counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    // With size 5 and the camera at y = 0, world y 2.5 gives 0.5 + 2.5 / 10 = 0.75. A zero extent
    // gives the middle, 0.5.
    return {halfWidth != 0 ? 0.5f + (world.x - centre.x) / (2 * halfWidth) : 0.5f,
            halfHeight != 0 ? 0.5f + (world.y - centre.y) / (2 * halfHeight) : 0.5f, world.z - centre.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    return {centre.x + (viewport.x - 0.5f) * 2 * halfWidth, centre.y + (viewport.y - 0.5f) * 2 * halfHeight,
            centre.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // The rect's corner is taken off first, so a camera drawing on part of the screen still gets 0
    // to 1 across its own part.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
