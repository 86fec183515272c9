#pragma once
// A rectangle of cells: the bottom-left (minimum) cell and the number of cells along x and y. It
// covers Position.x .. Position.x + Size.x - 1 and likewise in y, both ends included.

#include <string>
#include <vector>

#include "core/Coord.h"
#include "engine/Mathf.h"

namespace engine {
class Transform;
}

struct CoordRect {
    Coord Position{0, 0};
    Coord Size{1, 1};

    // CoordRect::Zero: Position (0, 0), Size (1, 1).
    constexpr CoordRect() = default;
    // The size is raised to at least 1 on each axis.
    constexpr CoordRect(Coord pos, Coord siz)
        : Position(pos), Size(siz.x < 1 ? 1 : siz.x, siz.y < 1 ? 1 : siz.y) {}
    static const CoordRect Zero;
    // From an object scaled to cover the rectangle (world position and scale, rounded); not clamped.
    static CoordRect FromTransform(const engine::Transform& transform);

    constexpr int XMin() const { return Position.x; }
    constexpr int YMin() const { return Position.y; }
    constexpr int XMax() const { return Position.x + Size.x - 1; }
    constexpr int YMax() const { return Position.y + Size.y - 1; }
    constexpr Coord MinCorner() const { return Position; }
    constexpr Coord MaxCorner() const { return {XMax(), YMax()}; }
    constexpr Coord TopLeftCorner() const { return {XMin(), YMax()}; }
    constexpr Coord BottomRight() const { return {XMax(), YMin()}; }
    // The cell diagonally beyond the top-right corner.
    constexpr Coord TopRightPlusOne() const { return Position + Size; }

    // Mirrored about the column mirrorpos: same size and rows. The size is kept as it is, not
    // clamped, so a switched-off zone of size 0 stays switched off.
    constexpr CoordRect GetMirrorX(int mirrorpos) const {
        CoordRect mirrored = *this;
        mirrored.Position.x = 2 * mirrorpos - XMax();
        return mirrored;
    }
    constexpr void MirrorX(int mirrorpos) { *this = GetMirrorX(mirrorpos); }

    constexpr bool Contains(Coord point) const {
        return XMin() <= point.x && point.x <= XMax() && YMin() <= point.y && point.y <= YMax();
    }
    // A world point; a point on the outer edge of the rectangle counts as inside.
    bool Contains(const engine::Vector3& point) const;
    // True when the two share at least one cell; touching edges do not overlap.
    constexpr bool Overlaps(const CoordRect& against) const {
        return against.Position.x < TopRightPlusOne().x && against.Position.y < TopRightPlusOne().y &&
               Position.x < against.TopRightPlusOne().x && Position.y < against.TopRightPlusOne().y;
    }

    // Every cell: columns in the outer loop, rows in the inner loop, both upward.
    std::vector<Coord> ListAllCoords() const;
    // The smallest rectangle covering all; an empty input gives Position (INT_MAX, INT_MAX), Size (1, 1).
    static CoordRect BoundsFromMany(const std::vector<Coord>& coords);
    static CoordRect BoundsFromMany(const std::vector<CoordRect>& many);
    // Grows every side by halfamount cells (shrinks for negative amounts), never below 1 x 1.
    constexpr CoordRect ExpandContract(Coord halfamount) const {
        return {Position - halfamount, Size + halfamount * 2};
    }

    engine::Vector3 Centre(float Z) const;
    // Scales and places the object so that a unit quad covers the rectangle; keeps its z.
    void SetTransFormToThis(engine::Transform& transform) const;
    // The outer corners at z 0: bottom-left, bottom-right, top-right, top-left.
    std::vector<engine::Vector3> GetCornersVec3() const;
    // Position's text, a blank, Size's text.
    std::string ToString() const;

    friend constexpr bool operator==(const CoordRect& a, const CoordRect& b) = default;
};

inline constexpr CoordRect CoordRect::Zero{};

template <>
struct std::hash<CoordRect> {
    std::size_t operator()(const CoordRect& r) const noexcept {
        return HashCoord(r.Position) * 31 + HashCoord(r.Size);
    }
};
