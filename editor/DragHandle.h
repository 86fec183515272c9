#pragma once
// A handle of a selected element: the pointer presses it to move the selection, or, for a corner
// of a volume or zone, to resize that one. Handles are found under the pointer by the mouse
// controls (editor/MapMakinMouseControls.h), nearer than any element.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class MapMakerElement;
namespace engine {
class SpriteRenderer;
}

class DragHandle : public engine::Component {
public:
    static constexpr float notUsedAlpha = 0.6f;
    // How near the pointer must come, in cells.
    static constexpr float Reach = 0.25f;

    engine::Handle<engine::SpriteRenderer> Ren;
    engine::Handle<MapMakerElement> ParentElement;
    bool SnapToGrid = true;
    engine::Vector3 MouseDownPos;

    void Pressed();
    void Dragged();
    void Released();
    // At the pointer's x and y, keeping its own z.
    void FollowPointer();

    // The shown handle nearest the world point within Reach, or null.
    static DragHandle* NearestShown(const engine::Vector3& world);
};
