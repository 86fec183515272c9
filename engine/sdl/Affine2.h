#pragma once
// A 2D affine map, p -> origin + ax * p.x + ay * p.y: how a renderer's local units land on target
// pixels (the object's world placement followed by its camera's view).

#include <cmath>

#include "engine/Mathf.h"

namespace engine::sdl {

struct Affine2 {
    Vector2 origin;
    Vector2 ax{1, 0};
    Vector2 ay{0, 1};

    Vector2 Apply(Vector2 p) const { return origin + ax * p.x + ay * p.y; }
    // Directions only: the origin is left out.
    Vector2 ApplyVector(Vector2 v) const { return ax * v.x + ay * v.y; }
    // First inner, then this one.
    Affine2 After(const Affine2& inner) const {
        return {Apply(inner.origin), ApplyVector(inner.ax), ApplyVector(inner.ay)};
    }
    // The mean stretch: target pixels per local unit.
    float Scale() const { return std::sqrt(std::fabs(ax.x * ay.y - ax.y * ay.x)); }
    // The angle of the local x axis on the target, in degrees clockwise (y runs down there).
    float AngleDegrees() const { return std::atan2(ax.y, ax.x) * Mathf::Rad2Deg; }
};

}  // namespace engine::sdl
