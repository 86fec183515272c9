#pragma once
// The camera of the on-screen interface. The touch controls measure finger travel in its world
// units (a screen is 2 x orthographicSize units high), so the same travel means the same on any
// window size. It draws nothing: the interface itself is drawn in pixels.

#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class UICamera : public engine::Component {
public:
    inline static engine::Handle<UICamera> Instance;

    engine::Handle<engine::Camera> Cam;

    // Through the instance's camera, at depth 0; nothing without one.
    static std::optional<engine::Vector3> ScreenToWorld(engine::Vector2 pixelpos);
    static std::optional<engine::Vector3> WorldToScreen(engine::Vector3 world);

protected:
    void Awake() override;
    void OnDestroy() override;
};
