/*
 * Holds the selection, dragging and removal that the element kinds share, acting on the root
 * transform rather than on the component's own object. A drag runs in three stages: BeginMovement
 * has each selected element record where the pointer and its root stood, HandleMoving places each
 * selected root at its recorded spot plus the pointer's travel in whole cells, and EndMovement
 * gives each kind its EndMovementOthers hook. Being selected is recorded in the element's own flag
 * and also in the scene manager's list, which OnDestroy has to clean up.
 */
#include "editor/MapMakerElement.h"

#include "editor/DragHandle.h"
#include "editor/EditorEnums.h"
#include "editor/EditorPointer.h"
#include "editor/MapEditorSceneManager.h"
#include "editor/MapMakerElementInfoBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Far beyond any cell a map may hold.
constexpr int kBackgroundReach = 1 << 16;

}  // namespace

// An object without a parent serves as its own root, so callers need no test for that case.
engine::Transform& MapMakerElement::Root() const {
    engine::Transform& own = gameObject()->transform();
    return own.parent() ? *own.parent() : own;
}

Coord MapMakerElement::Cell() const {
    return Coord(Root().position());
}

// The background's area starts at -65536 and is 131072 cells wide, which centres it on the origin.
// Other kinds use their own object's position, not the root's, so a child set off from its root is
// hit where it stands.
CoordRect MapMakerElement::HitArea() const {
    // The background lies behind the whole editing area, however far the camera goes.
    if (WhatAmI == MapEditorToolMode::BGGrid) return {{-kBackgroundReach, -kBackgroundReach}, {2 * kBackgroundReach, 2 * kBackgroundReach}};
    return {Coord(gameObject()->transform().position()), {1, 1}};
}

// A kind without a case here gets layer 0 and is hit before those listed.
int MapMakerElement::HitLayer() const {
    switch (WhatAmI) {
        case MapEditorToolMode::PowerNode: return 1;
        case MapEditorToolMode::Trigger: return 2;
        case MapEditorToolMode::ExclusionZone: return 3;
        case MapEditorToolMode::Volume: return 4;
        case MapEditorToolMode::BGGrid: return 9;
        default: return 0;
    }
}

void MapMakerElement::StartUp() {
    if (DragHandle* handle = TranslateHandle.get()) handle->ParentElement = this;
}

void MapMakerElement::BeginMovementOthers() {
    StartTranslationMousePos = EditorPointer::WorldPosition();
    StartTranslationParentPos = Root().position();
}

void MapMakerElement::HandleMoving(DragHandle& imMoving) {
    (void)imMoving;
    // Only the element whose handle is being dragged gets true, so the other selected elements
    // move without touching their handles.
    for (MapMakerElement* e : MapEditorSceneManager::SelectedElements()) e->Translate(e == this);
}

void MapMakerElement::Translate(bool me) {
    // Travel is measured from the start of the drag, not from the last call, so rounding errors do
    // not add up. A pointer going from x 2.3 to 4.9 travels 2.6, which rounds to 3, and a root
    // that began at 5 goes to 8.
    const engine::Vector3 travel = EditorPointer::WorldPosition() - StartTranslationMousePos;
    const engine::Vector3 delta{static_cast<float>(engine::Mathf::RoundToInt(travel.x)),
                                static_cast<float>(engine::Mathf::RoundToInt(travel.y)), 0};
    Root().SetPosition(StartTranslationParentPos + delta);
    if (me)
        if (DragHandle* handle = TranslateHandle.get()) handle->FollowPointer();
}

void MapMakerElement::Select(bool nohandles) {
    // Leaving early keeps the manager from being told twice of one selection.
    if (Selected) return;
    if (engine::GameObject* handles = SelectablesParent.get()) handles->SetActive(!nohandles);
    Selected = true;
    MapEditorSceneManager::IveBeenSelected(*this);
}

void MapMakerElement::DeSelect() {
    if (!Selected) return;
    if (engine::GameObject* handles = SelectablesParent.get()) handles->SetActive(false);
    MapEditorSceneManager::IveBeenDeSelected(*this);
    Selected = false;
}

void MapMakerElement::Delete() {
    // Destroying the root takes the handles and the look with it; destroying only this object
    // would leave them in the scene.
    engine::Destroy(Root().gameObject());
}

void MapMakerElement::BeginMovement() {
    if (MapEditorSceneManager* manager = MapEditorSceneManager::Instance.get()) manager->MovingStuff = true;
    for (MapMakerElement* e : MapEditorSceneManager::SelectedElements()) e->BeginMovementOthers();
}

void MapMakerElement::EndMovement() {
    if (MapEditorSceneManager* manager = MapEditorSceneManager::Instance.get()) manager->MovingStuff = false;
    for (MapMakerElement* e : MapEditorSceneManager::SelectedElements()) e->EndMovementOthers();
}

void MapMakerElement::ShowHandles() {
    if (engine::GameObject* handles = SelectablesParent.get()) handles->SetActive(true);
}

void MapMakerElement::OpenInfoBoxAndSetName() {
    MapMakerElementInfoBox::OpenInfoBox();
    MapMakerElementInfoBox::AddTitle(EditorConversions::ToolName(WhatAmI));
}

void MapMakerElement::CopyFrom(const MapMakerElement& source) {
    // Kinds read this flag in StartUp, so the copy has to be made before that runs.
    ImACopy = true;
    (void)source;
}

std::vector<MapMakerElement*> MapMakerElement::All() {
    std::vector<MapMakerElement*> live;
    // Delete marks the root, so the root is tested as well as the element's own object.
    for (MapMakerElement* e : engine::FindObjectsOfType<MapMakerElement>())
        if (!e->gameObject()->IsDestroying() && !e->Root().gameObject()->IsDestroying()) live.push_back(e);
    return live;
}

void MapMakerElement::OnDestroy() {
    // Without this the manager's list would keep a handle to an element that is gone.
    if (Selected && MapEditorSceneManager::Instance) std::erase(MapEditorSceneManager::Instance->Selected, engine::Handle<MapMakerElement>(this));
    DestroySteps();
}
