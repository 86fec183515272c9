/*
 * Reads the mouse through the main camera, and asks the event system about widgets; without an
 * event system the pointer is over none.
 */
#include "editor/EditorPointer.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/UIEventSystem.h"

engine::Vector3 EditorPointer::WorldPosition() {
    const engine::Vector2 screen = engine::Input::mousePosition();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Drops the depth the camera gives, leaving a point on the map's plane.
    world.z = 0;
    return world;
}

bool EditorPointer::OverUI() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}
