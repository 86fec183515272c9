#pragma once
// Frames the match camera on the points collected while the map was built: centred on their
// bounding rectangle, with an orthographic size that shows its full height.

#include "engine/Camera.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "maps/CameraFraming.h"

class CameraManager : public CameraFraming {
public:
    inline static engine::Handle<CameraManager> Instance;

    // The last framed bounds in world units.
    engine::Rect MapVisualBounds;

    // Centres the camera on the points' bounds, keeping its depth, and leaves "___MIN___" and
    // "___MAX___" markers at the bounds' corners. An axis with fewer than two points frames 1 to 2.
    void SetCameraToVolumeBounds(engine::Camera* cam);
    // Adds a point 1.3542 below the bottom-left corner of the points' bounds (the lobby's preview
    // makes room for its seats this way before framing).
    void MakeSpaceBeneath();
    // Width over height of the framed bounds.
    float GetMapAspect() const;
    // (min x, min y, x range, y range) of the points.
    engine::Rect GetCameraBounds() const;

    // Makes this the framing that map builds add their points to.
    void MakeCurrent();

    static constexpr float SpaceBeneath = 1.3542f;

protected:
    void OnEnable() override { MakeCurrent(); }
};
