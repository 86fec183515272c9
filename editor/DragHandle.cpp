/*
 * Turns the phases of a pointer drag into calls on the handle's parent element: Pressed begins the
 * movement, Dragged passes the handle on, and Released ends it and puts the handle in its resting
 * place. Without an element the handle still changes its tint and can snap.
 */
#include "editor/DragHandle.h"

#include "editor/EditorPointer.h"
#include "editor/MapMakerElement.h"
#include "editor/MapMakerBase.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

void Tint(engine::SpriteRenderer* ren, float alpha) {
    if (ren) ren->color = engine::Color(0, 1, 0, alpha);
}

}  // namespace

void DragHandle::Pressed() {
    MouseDownPos = transform().position();
    if (MapMakerElement* parent = ParentElement.get()) parent->BeginMovement();
    Tint(Ren.get(), 1);
}

void DragHandle::Dragged() {
    if (MapMakerElement* parent = ParentElement.get()) parent->HandleMoving(*this);
}

void DragHandle::Released() {
    Tint(Ren.get(), notUsedAlpha);
    MapMakerElement* parent = ParentElement.get();
    if (parent) parent->EndMovement();
    engine::Transform& t = transform();
    // Read after EndMovement, so a move made there counts.
    const engine::Vector3 at = t.position();
    if (SnapToGrid) {
        // The nearest cell centre: (2.4, 3.6) becomes (2, 4).
        t.SetPosition({static_cast<float>(engine::Mathf::RoundToInt(at.x)),
                       static_cast<float>(engine::Mathf::RoundToInt(at.y)), at.z});
    } else if (parent && dynamic_cast<MapMakerBase*>(parent)) {
        t.SetLocalPosition({0, 0, t.localPosition().z});
    } else if (parent) {
        // Back over the element, which may not be where the pointer let go.
        const engine::Vector3 element = parent->gameObject()->transform().position();
        t.SetPosition({element.x, element.y, at.z});
    }
}

void DragHandle::FollowPointer() {
    const engine::Vector3 pointer = EditorPointer::WorldPosition();
    engine::Transform& t = transform();
    t.SetPosition({pointer.x, pointer.y, t.position().z});
}

DragHandle* DragHandle::NearestShown(const engine::Vector3& world) {
    DragHandle* nearest = nullptr;
    float best = Reach;
    for (DragHandle* handle : engine::FindObjectsOfType<DragHandle>()) {
        const engine::Vector3 at = handle->transform().position();
        // The larger of the two offsets, so the reach is a square: 0.2 across and 0.1 up counts as
        // 0.2.
        const float distance = std::max(std::abs(at.x - world.x), std::abs(at.y - world.y));
        // The test is inclusive: a handle exactly at Reach is accepted, and of equally near ones
        // the later found wins.
        if (distance <= best) {
            best = distance;
            nearest = handle;
        }
    }
    return nearest;
}
