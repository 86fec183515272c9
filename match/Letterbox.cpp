/*
 * Scales a camera from a remembered base size. Start stores that base, LateUpdate compares the
 * camera with what SetAspect last saw and wrote, and SetAspect computes from the base, so repeated
 * fits do not compound.
 */
#include "match/Letterbox.h"

#include <cmath>

#include "engine/GameObject.h"
#include "match/CameraManager.h"

void Letterbox::Start() {
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!cam) return;
    origcamsize = cam->orthographicSize;
    SetAspect();
}

void Letterbox::LateUpdate() {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    if (camera->orthographicSize != setsize_) {
        // Someone framed the camera again since: grow from their size.
        origcamsize = camera->orthographicSize;
        SetAspect();
    } else if (camera->aspect() != lastaspect) {
        SetAspect();
    }
}

void Letterbox::SetAspect() {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    if (MapCam && CameraManager::Instance) {
        const float mapaspect = CameraManager::Instance->GetMapAspect();
        // Nothing framed yet (or a degenerate frame): the widescreen default stands.
        Minaspect = std::isfinite(mapaspect) && mapaspect > 0 ? mapaspect : SixTeenNine;
    }
    lastaspect = camera->aspect();
    // With Minaspect 1.777, a screen aspect of 1 and a base of 5, the size becomes 8.885.
    camera->orthographicSize = lastaspect < Minaspect ? Minaspect / lastaspect * origcamsize : origcamsize;
    // Without this, LateUpdate would take the component's own growth for a new framing.
    setsize_ = camera->orthographicSize;
}
