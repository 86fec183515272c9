#pragma once
// Line-shaped renderers: a line through given points, and a trail left behind a moving object.

#include <cstddef>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // Scales both widths.
    float widthMultiplier = 1;
    // Shifts the line's texture along its length (scrolling energy lines).
    Vector2 textureOffset;
    Material material;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    // Out-of-range indices are ignored (and read as the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
};

// Records its object's world position every frame and forgets points older than `time` seconds.
class TrailRenderer : public Renderer {
public:
    static constexpr bool kVisualOnly = true;  // only drawing reads its state
    float time = 1;
    bool emitting = true;
    Color startColor = Color::white();
    Color endColor = Color::clear();
    float startWidth = 0.1f;
    float endWidth = 0;
    Material material;

    struct Point {
        Vector3 position;
        float age;
    };
    const std::vector<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }

protected:
    void LateUpdate() override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
