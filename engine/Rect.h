#pragma once
// An axis-aligned rectangle by its bottom-left corner and size: viewports, pixel areas, UI boxes.

#include "engine/Mathf.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges at the bottom-left are inside, those at the top-right are not.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    // Sharing only an edge is not overlapping.
    constexpr bool Overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
