/*
 * Gives bounds-checked access to a line's points and keeps a trail's list of ageing points.
 */
#include "engine/RendererLines.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3();
}

void TrailRenderer::LateUpdate() {
    const float dt = Time::deltaTime();
    for (Point& p : points_) p.age += dt;
    // Ageing and dropping come before adding, so the newest point has age 0. With emitting off,
    // the remaining trail still expires.
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (emitting) points_.push_back({transform().position(), 0});
}

}  // namespace engine
