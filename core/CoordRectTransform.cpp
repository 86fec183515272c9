/*
 * Converts between a rectangle and the position and scale of an object covering it. Reading uses
 * the world scale but writing sets the local one, so a round trip needs the two to agree.
 */
#include "core/CoordRect.h"
#include "engine/Transform.h"

CoordRect CoordRect::FromTransform(const engine::Transform& transform) {
    const engine::Vector3 scale = transform.lossyScale();
    CoordRect rect;
    // Position 3 with scale 3 gives 3 - 1.5 + 0.5 = 2, the lowest of the cells 2..4.
    rect.Position = Coord(transform.position() - scale / 2 + engine::Vector3(0.5f, 0.5f, 0));
    rect.Size = Coord(scale);
    return rect;
}

void CoordRect::SetTransFormToThis(engine::Transform& transform) const {
    transform.SetLocalScale({float(Size.x), float(Size.y), 1});
    transform.SetPosition({float(Position.x) + float(Size.x - 1) / 2,
                           float(Position.y) + float(Size.y - 1) / 2, transform.position().z});
}
