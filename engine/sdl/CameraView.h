#pragma once
// How one camera maps the world onto target pixels (origin top left, y down): a scale and an
// offset, since cameras do not turn. The camera's rect of the canvas goes through the letterbox.

#include <cmath>

#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/sdl/Affine2.h"
#include "engine/sdl/Letterbox.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

struct CameraView {
    Affine2 worldToPixel;
    // The camera's part of the target, in target pixels from the top left.
    Rect pixelRect;
    float pixelsPerUnit = 0;
    // The world area it sees, for culling: centre and half extents.
    Vector2 centre;
    Vector2 halfExtents;

    static CameraView Of(const Camera& camera, const Letterbox& box);

    Vector2 WorldToPixel(Vector2 world) const { return worldToPixel.Apply(world); }
    // Whether a circle of that radius around the point can show.
    bool Sees(Vector2 world, float radius) const {
        return std::fabs(world.x - centre.x) <= halfExtents.x + radius &&
               std::fabs(world.y - centre.y) <= halfExtents.y + radius;
    }
};

}  // namespace engine::sdl
