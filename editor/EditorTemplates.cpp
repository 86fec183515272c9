/*
 * Holds the builders for the editor's element templates and registers them under the names from
 * the prefab table. A builder receives a root object and hangs two siblings under it: the
 * element's own object and a group of drag handles. AddElement makes that common part, AddArea
 * adds a size and four corner handles for volumes and zones, and the Build functions add the art.
 * Scaling an element's own object therefore leaves its handles at their size.
 */
#include "editor/EditorTemplates.h"

#include "arena/energy/EnergyLines.h"
#include "core/Prefabs.h"
#include "editor/DragHandle.h"
#include "editor/EditorEnums.h"
#include "editor/EditorLook.h"
#include "editor/LobbyBoxes.h"
#include "editor/LobbyMapParent.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerBlock.h"
#include "editor/MapMakerPipeGrid.h"
#include "editor/MapMakerPowerNode.h"
#include "editor/MapMakerSegmentPipe.h"
#include "editor/MapMakerSpawnSquare.h"
#include "editor/MapMakerZones.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "maps/Volume.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Makes the handle's object and a circle sprite as its child. The size scales the picture alone;
// how near the pointer must come is DragHandle::Reach, whatever the size.
DragHandle* AddHandle(GameObject& handles, const char* name, Vector3 at, float size) {
    GameObject* object = engine::CreateGameObject(name, &handles.transform());
    // The z passed in is ignored: handles made here lie at -1.
    object->transform().SetLocalPosition({at.x, at.y, -1});
    auto* handle = object->AddComponent<DragHandle>();
    // Order 50 lies above the 4 and 5 of the element sprites on the same sorting layer, so the
    // handle is drawn over them.
    handle->Ren = EditorLook::Sprite(object->transform(), "Circle", Color(0, 1, 0, DragHandle::notUsedAlpha), {0, 0, 0},
                                     {size, size, 1}, 50);
    return handle;
}

// The element's own object and its hidden handles with the move handle in the middle.
template <class Element>
Element& AddElement(GameObject& root, MapEditorToolMode kind) {
    // A child of the root rather than the root itself, so that AddArea can scale it without
    // touching the handles.
    GameObject* own = engine::CreateGameObject("Element", &root.transform());
    auto* element = own->AddComponent<Element>();
    element->WhatAmI = kind;
    GameObject* handles = engine::CreateGameObject("Handles", &root.transform());
    // Switched off before the handles are added, so they start out hidden with their group.
    handles->SetActive(false);
    element->SelectablesParent = handles;
    element->TranslateHandle = AddHandle(*handles, "MoveHandle", {0, 0, 0}, 0.4f);
    return *element;
}

void BuildBase(GameObject& root) {
    // With snapping off, DragHandle::Released puts a base's handle back at the middle of its group
    // instead of rounding it to a cell.
    AddElement<MapMakerBase>(root, MapEditorToolMode::Base).TranslateHandle->SnapToGrid = false;
}

// Its art is made when it is first shown (MapMakerBlock::TypeChanged).
void BuildBlock(GameObject& root) {
    AddElement<MapMakerBlock>(root, MapEditorToolMode::Block);
}

void BuildPipe(GameObject& root) {
    auto& pipe = AddElement<MapMakerSegmentPipe>(root, MapEditorToolMode::Pipe);
    // The live lines are optional: when their template is unknown, Lines is left unset and the
    // pipe keeps its ring. The search includes inactive children, so lines that start switched off
    // are found too.
    if (GameObject* lines = EditorLook::LiveObject(EditorLook::Names().PowerLines, root.transform()))
        pipe.Lines = lines->GetComponentInChildren<EnergyLines>(true);
    pipe.NonePipe = EditorLook::Sprite(root.transform(), "Ring", Color::white(), {0, 0, -0.1f}, {0.45f, 0.45f, 1}, 5);
}

void BuildPowerNode(GameObject& root) {
    AddElement<MapMakerPowerNode>(root, MapEditorToolMode::PowerNode);
}

void BuildSpawnSquare(GameObject& root) {
    auto& square = AddElement<MapMakerSpawnSquare>(root, MapEditorToolMode::SpawnZone);
    // In order left, top, right, bottom; the index into Sides follows this order.
    const Vector3 at[] = {{-0.42f, 0, 0}, {0, 0.42f, 0}, {0.42f, 0, 0}, {0, -0.42f, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Even indices are the left and right sides, drawn 0.1 wide and 0.9 high; the odd ones are
        // the same bar lying flat.
        const bool upright = i % 2 == 0;
        square.Sides[i] = EditorLook::Sprite(root.transform(), "Square", Color::white(), at[i],
                                             upright ? Vector3{0.1f, 0.9f, 1} : Vector3{0.9f, 0.1f, 1}, 4);
    }
    square.Circle = EditorLook::Sprite(root.transform(), "Circle", Color::white(), {0, 0, 0}, {0.35f, 0.35f, 1}, 4);
}

// An area: the element object scaled to it, with the four corner handles.
template <class Element>
Element& AddArea(GameObject& root, MapEditorToolMode kind, int size) {
    // The order matters: AddElement creates the handle group that the corners are added to below.
    auto& area = AddElement<Element>(root, kind);
    area.gameObject()->transform().SetLocalScale({float(size), float(size), 1});
    GameObject& handles = *area.SelectablesParent.get();
    // Half the distance between the outermost cell centres, so a handle sits on the middle of its
    // corner cell and not on the outer edge: size 5 gives 2, and 4 gives 1.5. The conversion comes
    // before the division to keep that half.
    const float corner = static_cast<float>(size - 1) / 2;
    area.TopLeft = AddHandle(handles, "TopLeft", {-corner, corner, 0}, 0.3f);
    area.TopRight = AddHandle(handles, "TopRight", {corner, corner, 0}, 0.3f);
    area.BottomLeft = AddHandle(handles, "BottomLeft", {-corner, -corner, 0}, 0.3f);
    area.BottomRight = AddHandle(handles, "BottomRight", {corner, -corner, 0}, 0.3f);
    return area;
}

void BuildVolume(GameObject& root) {
    auto& volume = AddArea<MapMakerVolume>(root, MapEditorToolMode::Volume, EditorTemplates::VolumeSize);
    // Hung under the element's own object, not the root, so the live volume is scaled along with
    // the area. An unknown template leaves TheRealVolume unset.
    if (GameObject* live = EditorLook::LiveObject(EditorLook::Names().Volume, volume.gameObject()->transform(), Volume::Depth))
        volume.TheRealVolume = live->GetComponent<Volume>();
}

// The outline gets an object of its own under the root, and its ZoneOutline is given both the zone
// and the line, linking the two. Zones can be passed as MapMakerVolume because the zone classes
// derive from it.
engine::LineRenderer* AddOutline(GameObject& root, MapMakerVolume& zone, const Color& colour, float width) {
    GameObject* object = engine::CreateGameObject("Outline", &root.transform());
    auto* outline = object->AddComponent<ZoneOutline>();
    outline->Zone = &zone;
    outline->Line = EditorLook::Outline(*object, colour, width);
    return outline->Line.get();
}

void BuildExclusionZone(GameObject& root) {
    auto& zone = AddArea<MapMakerExclusionZone>(root, MapEditorToolMode::ExclusionZone, EditorTemplates::ZoneSize);
    // Wider than the trigger zone's line, 0.12 against 0.08, and white instead of yellow, which
    // tells the two kinds apart.
    zone.Outline = AddOutline(root, zone, Color::white(), 0.12f);
}

void BuildTriggerZone(GameObject& root) {
    auto& zone = AddArea<MapMakerTriggerZone>(root, MapEditorToolMode::Trigger, EditorTemplates::ZoneSize);
    zone.Outline = AddOutline(root, zone, Color(1, 0.85f, 0.2f, 1), 0.08f);
}

}  // namespace

void EditorTemplates::Register() {
    // The names are read once, at this call: a registry that arrives later does not rename what is
    // registered here, although EditorLook::Names would then return its table.
    const Prefabs& names = EditorLook::Names();
    engine::Templates::Register(names.MapMaker_Volume, BuildVolume);
    engine::Templates::Register(names.MapMaker_Base, BuildBase);
    engine::Templates::Register(names.MapMaker_Block, BuildBlock);
    engine::Templates::Register(names.MapMaker_Pipe, BuildPipe);
    engine::Templates::Register(names.MapMaker_PowerNode, BuildPowerNode);
    engine::Templates::Register(names.MapMaker_SpawnZone, BuildSpawnSquare);
    engine::Templates::Register(names.MapMaker_ExclusionZone, BuildExclusionZone);
    engine::Templates::Register(names.MapMaker_TriggerZone, BuildTriggerZone);
    // Not an element: the lobby's root has no handles, just the two components, and both sit on
    // the root itself.
    engine::Templates::Register(names.LobbyMapParent, [](GameObject& root) {
        root.AddComponent<LobbyMapParent>();
        root.AddComponent<MapMakerPipeGrid>();
    });
    LobbyBoxes::Register();
}
