/*
 * Three components act on whichever camera is the main one at that moment and do nothing when
 * there is none. Zoom and pan poll the input every frame, while the key mover registers a callback
 * and moves only when a direction arrives. Pan and steps share MoveBy, which leaves the camera's
 * depth unchanged.
 */
#include "match/FreeCamera.h"

#include "core/DirectionTools.h"
#include "core/services/InputServices.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCodes.h"

namespace {

constexpr int kMiddleButton = 2;

// The world point under the pointer, at the camera's depth.
engine::Vector3 WorldUnderMouse(const engine::Camera& camera) {
    const engine::Vector2 mouse = engine::Input::mousePosition();
    return camera.ScreenToWorldPoint({mouse.x, mouse.y, 0});
}

void MoveBy(engine::Camera& camera, float dx, float dy) {
    engine::Transform& at = camera.transform();
    const engine::Vector3 from = at.position();
    at.SetPosition({from.x + dx, from.y + dy, from.z});
}

}  // namespace

void ZoomCameraWithMouseWheel::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    float change;
    if (engine::Input::GetKeyDown(engine::KeyCode::Minus)) {
        change = 1;
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Equals)) {
        change = -1;
    } else {
        // One notch changes the size by 0.6: a scroll of +1 gives 1 * 0.1 * -6 = -0.6, so a size
        // of 10 becomes 9.4.
        change = engine::Input::mouseScrollDelta().y * WheelAxisPerNotch * -ZoomSensitivity;
    }
    camera->orthographicSize = engine::Mathf::Clamp(camera->orthographicSize + change, MinCamSize, MaxCamSize);
}

void PanCameraWithMiddleMouseButton::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    using engine::Input;
    if (Input::GetMouseButtonDown(kMiddleButton) || Input::GetKeyDown(engine::KeyCode::Space)) {
        mmbDown = true;
        MouseStartPos = WorldUnderMouse(*camera);
    } else if (Input::GetMouseButtonUp(kMiddleButton) || Input::GetKeyUp(engine::KeyCode::Space)) {
        mmbDown = false;
    } else if (mmbDown) {
        // The camera moves against the slip: grabbed at x 5 with the pointer now over x 7, the
        // slip is 2, so the camera goes 2 to the left and the pointer is over 5 again.
        // MouseStartPos therefore stays fixed during a drag.
        const engine::Vector3 slip = WorldUnderMouse(*camera) - MouseStartPos;
        MoveBy(*camera, -slip.x, -slip.y);
    }
}

void MoveCameraWithKeys::Start() {
    // The callback holds a handle, not a raw pointer, so a direction reported after this component
    // is gone is ignored.
    const engine::Handle<MoveCameraWithKeys> self(this);
    InputServices::MenuControlScheme = Input().GetMapEditorScheme([self](Direction dir) {
        if (MoveCameraWithKeys* mover = self.get()) mover->InputRecieved(dir);
    });
    Input().SetControllingWhat(ControllingWhat::Menu);
}

void MoveCameraWithKeys::InputRecieved(Direction dir) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || (Paused && Paused())) return;
    const Coord step = DirectionTools::DirToCoord(dir);
    MoveBy(*camera, static_cast<float>(step.x), static_cast<float>(step.y));
}
