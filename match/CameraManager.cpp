/*
 * Turns collected points into a camera position and size. GetCameraBounds works from the current
 * points on each call, while GetMapAspect reads the rectangle stored by the last framing. Points
 * added afterwards, also by MakeSpaceBeneath, therefore count only once the camera is framed
 * again.
 */
#include "match/CameraManager.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/World.h"

namespace {

struct Span {
    // The limits start inverted, so the first value replaces both.
    float Min = std::numeric_limits<float>::max();
    float Max = std::numeric_limits<float>::lowest();
};

// An axis with fewer than two values stands in as 1 to 2.
Span SpanOf(const std::vector<float>& values) {
    static const std::vector<float> fallback = {1.0f, 2.0f};
    // A single value would give an axis no length, and a height of 0 would make the camera's size
    // 0.
    const std::vector<float>& used = values.size() < 2 ? fallback : values;
    Span span;
    for (float v : used) {
        span.Min = std::min(span.Min, v);
        span.Max = std::max(span.Max, v);
    }
    return span;
}

}  // namespace

void CameraManager::MakeCurrent() {
    Instance = this;
    CameraFraming::Instance = this;
}

engine::Rect CameraManager::GetCameraBounds() const {
    const Span x = SpanOf(Xvalues);
    const Span y = SpanOf(Yvalues);
    return {x.Min, y.Min, x.Max - x.Min, y.Max - y.Min};
}

void CameraManager::SetCameraToVolumeBounds(engine::Camera* cam) {
    MapVisualBounds = GetCameraBounds();
    const engine::Vector2 centre = MapVisualBounds.center();
    if (cam) {
        engine::Transform& t = cam->transform();
        t.SetPosition({centre.x, centre.y, t.position().z});
        // The orthographic size is half the visible height: bounds 10 high give 5.
        cam->orthographicSize = MapVisualBounds.height / 2;
    }
    engine::CreateGameObject("___MIN___")->transform().SetPosition({MapVisualBounds.x, MapVisualBounds.y, 0});
    engine::CreateGameObject("___MAX___")->transform().SetPosition({MapVisualBounds.xMax(), MapVisualBounds.yMax(), 0});
}

void CameraManager::MakeSpaceBeneath() {
    const engine::Rect bounds = GetCameraBounds();
    AddPoint({bounds.x, bounds.y - SpaceBeneath, 0});
}

float CameraManager::GetMapAspect() const {
    return MapVisualBounds.height != 0 ? MapVisualBounds.width / MapVisualBounds.height : 0;
}
