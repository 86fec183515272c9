/*
 * Answers the world-space and whole-list questions about a cell rectangle: point tests, cell
 * lists, bounds, centre, corners and text. Cells are centred on whole coordinates, so the
 * world-space methods shift by half a cell to get from cell numbers to outer edges. Both bounds
 * overloads end in the one taking rectangles, which works with the exclusive top-right corner.
 */
#include "core/CoordRect.h"

#include <algorithm>
#include <climits>
#include <cstdint>

bool CoordRect::Contains(const engine::Vector3& point) const {
    const float px = point.x + 0.5f;
    const float py = point.y + 0.5f;
    return float(Position.x) <= px && px <= float(Position.x + Size.x) && float(Position.y) <= py &&
           py <= float(Position.y + Size.y);
}

std::vector<Coord> CoordRect::ListAllCoords() const {
    std::vector<Coord> cells;
    cells.reserve(static_cast<std::size_t>(Size.x) * static_cast<std::size_t>(Size.y));
    for (int cx = XMin(); cx <= XMax(); ++cx)
        for (int cy = YMin(); cy <= YMax(); ++cy) cells.push_back({cx, cy});
    return cells;
}

CoordRect CoordRect::BoundsFromMany(const std::vector<Coord>& coords) {
    std::vector<CoordRect> rects;
    rects.reserve(coords.size());
    // A cell becomes a 1 x 1 rectangle, so its exclusive corner lies one beyond it and a single
    // cell yields size 1.
    for (Coord c : coords) rects.push_back({c, Coord::One});
    return BoundsFromMany(rects);
}

CoordRect CoordRect::BoundsFromMany(const std::vector<CoordRect>& many) {
    // 64-bit sums: the empty input's max - min would overflow an int.
    std::int64_t minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const CoordRect& r : many) {
        minX = std::min<std::int64_t>(minX, r.Position.x);
        minY = std::min<std::int64_t>(minY, r.Position.y);
        maxX = std::max<std::int64_t>(maxX, r.TopRightPlusOne().x);
        maxY = std::max<std::int64_t>(maxY, r.TopRightPlusOne().y);
    }
    // For empty input the extent is INT_MIN - INT_MAX, a negative number, which the lower limit
    // turns into 1.
    auto size = [](std::int64_t extent) { return int(std::clamp<std::int64_t>(extent, 1, INT_MAX)); };
    return {Coord{int(minX), int(minY)}, Coord{size(maxX - minX), size(maxY - minY)}};
}

// Position.x 2 and Size.x 3 give 2 + 1.5 - 0.5 = 3, the middle of cells 2..4; an even size lands
// between two cells.
engine::Vector3 CoordRect::Centre(float Z) const {
    return {float(Position.x) + float(Size.x) / 2.0f - 0.5f, float(Position.y) + float(Size.y) / 2.0f - 0.5f,
            Z};
}

std::vector<engine::Vector3> CoordRect::GetCornersVec3() const {
    const engine::Vector3 bottomLeft{float(XMin()) - 0.5f, float(YMin()) - 0.5f, 0};
    const engine::Vector3 bottomRight = bottomLeft + engine::Vector3{float(Size.x), 0, 0};
    const engine::Vector3 topRight = bottomRight + engine::Vector3{0, float(Size.y), 0};
    const engine::Vector3 topLeft = topRight - engine::Vector3{float(Size.x), 0, 0};
    return {bottomLeft, bottomRight, topRight, topLeft};
}

std::string CoordRect::ToString() const {
    return Position.ToString() + " " + Size.ToString();
}
