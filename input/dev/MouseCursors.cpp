/*
 * Hides the system cursor for a component's lifetime and moves a pointer object to the mouse.
 */
#include "input/dev/MouseCursors.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"

void NoMouseCursor::Start() { engine::Input::SetCursorVisible(false); }

void NoMouseCursor::OnDestroy() { engine::Input::SetCursorVisible(true); }

void MousePointer::Start() { gameObject()->SetActive(false); }

void MousePointer::Update() {
    const engine::Vector2 mouse = engine::Input::mousePosition();
    // The mouse has no depth, so z stays as it was.
    transform().SetPosition({mouse.x, mouse.y, transform().position().z});
}
