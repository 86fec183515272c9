/*
 * Routes the left button, frame by frame, to one of three users: a held handle, the selection box
 * or the current tool. Update decides the order, and held_ remembers the handle from press to
 * release so that neither a click nor painting happens during its drag. With the select tool a
 * press goes through LeftClickHere at once, and a box that grows from it feeds its cells through
 * the same method on release. With the other tools LMBIsDown tries to paint in each frame the
 * button is held.
 */
#include "editor/MapMakinMouseControls.h"

#include "core/Prefabs.h"
#include "editor/DragHandle.h"
#include "editor/EditorKeys.h"
#include "editor/EditorLook.h"
#include "editor/EditorPointer.h"
#include "editor/ElementRay.h"
#include "editor/MapEditorSceneManager.h"
#include "editor/MapMakerCopyElement.h"
#include "editor/MapMakerElement.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

using Mode = MapEditorToolMode;

void SelectionBox::LMBDown(Mode currentTool) {
    if (currentTool != Mode::Select || MapEditorSceneManager::IsMoving()) {
        Cancel();
        return;
    }
    selecting = true;
    startpos = currentpos = GetMousePosAsCoord();
}

// Runs every frame the button is held, so a box is dropped as soon as a handle starts moving or
// the tool changes. Once cancelled it stays off until the next press.
void SelectionBox::LMBIsDown(Mode currentTool) {
    if (MapEditorSceneManager::IsMoving() || currentTool != Mode::Select || !selecting) {
        Cancel();
        return;
    }
    currentpos = GetMousePosAsCoord();
    if ((currentpos - startpos).ManhattanDist() > 0) {
        ShowBox();
    } else {
        HideBox();
    }
}

// A drag that ends in its starting cell selects nothing here, because the press itself was already
// handled as a click.
void SelectionBox::LMBIsUp() {
    if (!selecting) return;
    if ((currentpos - startpos).ManhattanDist() > 0) DoTheSelect();
    Cancel();
}

void SelectionBox::ShowBox() {
    engine::GameObject* gfx = SelectionBoxGFX.get();
    if (!gfx) return;
    gfx->SetActive(true);
    // The bounds put the corners in order, so the box can be drawn in any direction from its
    // start.
    CoordRect::BoundsFromMany(std::vector<Coord>{startpos, currentpos}).SetTransFormToThis(gfx->transform());
}

void SelectionBox::HideBox() {
    if (engine::GameObject* gfx = SelectionBoxGFX.get()) gfx->SetActive(false);
}

void SelectionBox::Cancel() {
    HideBox();
    selecting = false;
}

bool SelectionBox::Shown() const {
    const engine::GameObject* gfx = SelectionBoxGFX.get();
    return gfx && gfx->activeSelf();
}

void SelectionBox::DoTheSelect() {
    MapMakinMouseControls* mouse = MapMakinMouseControls::Instance.get();
    if (!mouse) return;
    const CoordRect rect = CoordRect::BoundsFromMany(std::vector<Coord>{startpos, currentpos});
    // Passing Shift as held keeps each cell from clearing what the earlier ones selected. Passing
    // box makes an element that covers several cells be selected again instead of toggled off by
    // its second cell. What the box adds to was settled by the press: a plain press cleared the
    // old selection, a Shift press kept it.
    for (Coord cell : rect.ListAllCoords())
        mouse->LeftClickHere({static_cast<float>(cell.x), static_cast<float>(cell.y), -10}, true, true);
    MapEditorSceneManager::ShowAllSelectedHandles();
}

Coord SelectionBox::GetMousePosAsCoord() {
    return EditorPointer::Cell();
}

void MapMakinMouseControls::SetCurrentToolFromIcon(Mode tool) {
    if (MapMakinMouseControls* mouse = Instance.get()) mouse->CurrentTool = tool;
}

// The button checks are separate rather than exclusive, so a press and the first hold step can
// share a frame. The handle is looked up before the box and the tool see the press, since both
// depend on whether one was caught.
void MapMakinMouseControls::Update() {
    if (EditorKeys::DialogOpen()) return;  // the name dialog has the screen
    SelectionBox* box = _SelectionBox.get();
    if (engine::Input::GetMouseButtonDown(0)) {
        // A shown handle lies in front of every element: pressing it moves, and clicks nothing.
        if (CurrentTool == Mode::Select && !EditorPointer::OverUI())
            if (DragHandle* handle = DragHandle::NearestShown(EditorPointer::WorldPosition())) {
                held_ = handle;
                handle->Pressed();
            }
        if (box) box->LMBDown(CurrentTool);
        if (!held_) LMBDown();
    }
    if (engine::Input::GetMouseButton(0)) {
        if (box) box->LMBIsDown(CurrentTool);
        if (DragHandle* handle = held_.get()) {
            handle->Dragged();
        } else {
            LMBIsDown();
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        if (box) box->LMBIsUp();
        if (DragHandle* handle = held_.get()) handle->Released();
        // Cleared after Released, so the next press starts without a handle.
        held_ = nullptr;
    }
    if (engine::Input::GetMouseButtonDown(1)) RMBDown();
}

void MapMakinMouseControls::LMBDown() {
    if (CurrentTool != Mode::Select || EditorPointer::OverUI()) return;
    LeftClickHere(EditorPointer::WorldPosition(), engine::Input::GetKey(engine::KeyCode::LeftShift), false);
}

void MapMakinMouseControls::RMBDown() {
    CurrentTool = Mode::Select;
    MapEditorSceneManager::DeSelectAllIcons();
    MapEditorSceneManager::DeSelectAllElements();
}

// A plain click replaces the selection, and on the background it only clears it. A Shift click on
// the background changes nothing, so a near miss does not lose a selection.
void MapMakinMouseControls::LeftClickHere(const engine::Vector3& pos, bool leftShiftDown, bool box) {
    MapMakerElement* hit = ElementRay::FirstHit(Coord(pos));
    if (!hit) return;
    const bool background = hit->WhatAmI == Mode::BGGrid;
    if (!leftShiftDown && !box && background) {
        MapEditorSceneManager::DeSelectAllElements();
        return;
    }
    if (!leftShiftDown) MapEditorSceneManager::DeSelectAllElements();
    if (background) return;
    // After a plain click the hit element has just been deselected with the rest and is selected
    // afresh. The toggle to off is therefore for Shift clicks.
    if (box || !hit->Selected) {
        hit->Select(box);
    } else {
        hit->DeSelect();
    }
}

// Decides by the topmost element in the cell. Volumes, power nodes and exclusion zones let other
// kinds be painted over them, with exceptions: an exclusion zone may go on a volume, but not a
// volume on an exclusion zone. An element of a kind not listed blocks the cell.
bool MapMakinMouseControls::PaintsOn(Mode painting, Mode hit) {
    switch (hit) {
        case Mode::BGGrid: return true;
        case Mode::Volume: return painting != Mode::Volume;
        case Mode::PowerNode: return painting != Mode::PowerNode && painting != Mode::ExclusionZone;
        case Mode::ExclusionZone: return painting != Mode::Volume && painting != Mode::ExclusionZone;
        default: return false;
    }
}

void MapMakinMouseControls::LMBIsDown() {
    if (CurrentTool == Mode::Select || EditorPointer::OverUI()) return;
    const Coord cell = EditorPointer::Cell();
    const MapMakerElement* hit = ElementRay::FirstHit(cell);
    if (!hit) return;
    const MapMakerCopyElement* copy = MapMakerCopyElement::Instance.get();
    // The copy tool follows the rules of the kind it copies. Without a copy element the kind falls
    // back to BGGrid, and Paint then finds no source and makes nothing.
    const Mode kind = CurrentTool == Mode::Copy ? (copy ? copy->WhatisCopy : Mode::BGGrid) : CurrentTool;
    if (!PaintsOn(kind, hit->WhatAmI)) return;
    // An element whose collider lies behind another kind's is still never painted twice in a cell.
    for (const MapMakerElement* e : MapMakerElement::All())
        if (e->WhatAmI == kind && e->Cell() == cell) return;
    Paint(kind, cell);
}

void MapMakinMouseControls::Paint(Mode kind, Coord cell) {
    (void)cell;
    if (CurrentTool == Mode::Copy) {
        const MapMakerCopyElement* copy = MapMakerCopyElement::Instance.get();
        const engine::GameObject* source = copy ? copy->CopyThisOne.get() : nullptr;
        // The source may have been deleted since it was picked.
        if (!source || source->IsDestroying()) return;
        const MapMakerElement* original = source->GetComponentInChildren<MapMakerElement>(true);
        engine::GameObject* made = CreateThis(*source);
        MapMakerElement* clone = made ? made->GetComponentInChildren<MapMakerElement>(true) : nullptr;
        // The settings have to be carried over separately, because CreateThis makes the instance
        // from the template.
        if (clone && original) clone->CopyFrom(*original);
        return;
    }
    // A kind without an entry in the name table paints nothing.
    if (const std::string* name = EditorLook::Names().GetMapEditorElement(kind)) CreateThis(*name);
}

engine::GameObject* MapMakinMouseControls::CreateThis(const std::string& templateName) {
    return engine::Instantiate(templateName, EditorPointer::Cell().ToVec3(0), {0, 0, 0}, nullptr);
}

engine::GameObject* MapMakinMouseControls::CreateThis(const engine::GameObject& original) {
    return engine::Instantiate(original, EditorPointer::Cell().ToVec3(0), {0, 0, 0}, nullptr);
}
