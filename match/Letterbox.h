#pragma once
// Keeps the whole width of what a camera frames on screens narrower than it: while the screen's
// aspect is below Minaspect, the camera's orthographic size grows by Minaspect / aspect from the
// size it was framed at. A map camera's Minaspect is the framed map's own aspect. Re-framing the
// camera (a new map, a new size) is noticed and taken as the size to grow from.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Letterbox : public engine::Component {
public:
    static constexpr float SixTeenNine = 1.777f;

    float Minaspect = SixTeenNine;
    bool MapCam = false;
    float origcamsize = 0;
    float lastaspect = 0;
    engine::Handle<engine::Camera> cam;

    // Fits the camera to the current screen now.
    void SetAspect();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float setsize_ = 0;  // the size this component last gave the camera
};
