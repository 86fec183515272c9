#pragma once
// An orthographic camera looking down the z axis from its object's position: it sees
// orthographicSize world units above and below its centre, and aspect() times that to the sides.
// Converts between world, viewport (0..1 across its rect) and screen pixels (origin bottom left).
// Cameras do not turn; the object's rotation and scale are ignored.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/RenderTexture.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;
    // The part of the screen (or target) it draws on, in fractions of its size.
    Rect rect{0, 0, 1, 1};
    Color backgroundColor = Color::black();
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0;
    // Draws into this picture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first live camera, in creation order, that draws on the screen; null when there is none.
    static Camera* main();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // z of a screen or viewport point is the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // Every live camera, in the order they became live.
    static const std::vector<Camera*>& Live() { return live_; }

protected:
    void OnEnable() override { live_.push_back(this); }
    void OnDisable() override { std::erase(live_, this); }

private:
    inline static std::vector<Camera*> live_;
};

}  // namespace engine
