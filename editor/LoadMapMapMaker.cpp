/*
 * Turns a map record into editor elements under a new root and then frames them. Entries are
 * instantiated from their kind's template and filled by Deserialise, while volumes and block-like
 * entries also supply the corners the framing works from. The two purposes part at the end: the
 * editor fits the main camera and stops, while the lobby moves the root away, fits the map camera
 * and adds the boxes beneath the map.
 */
#include "editor/LoadMapMapMaker.h"

#include "core/Prefabs.h"
#include "core/services/OnlineServices.h"
#include "editor/EditorLook.h"
#include "editor/LobbyBoxes.h"
#include "editor/LobbyMapParent.h"
#include "editor/MapCamera.h"
#include "editor/MapDisplayArea.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerBlock.h"
#include "editor/MapMakerPowerNode.h"
#include "editor/MapMakerSegmentPipe.h"
#include "editor/MapMakerSpawnSquare.h"
#include "editor/MapMakerZones.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "maps/CameraFraming.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"
#include "maps/MapLoader.h"
#include "maps/VolumesManager.h"
#include "match/CameraManager.h"

namespace {

// Looks for the element below the template's root, inactive objects included. Null means the
// template gave no root or holds no such element; the callers then skip Deserialise for that entry
// and go on with the next.
template <class Element>
Element* Make(const std::string& templateName, LobbyMapParent& parent) {
    engine::GameObject* root = engine::Instantiate(templateName, &parent.gameObject()->transform());
    return root ? root->GetComponentInChildren<Element>(true) : nullptr;
}

// Without a CameraFraming the corners are dropped and the map is still built.
void AddAreaCorners(const CoordRect& rect) {
    if (CameraFraming* framing = CameraFraming::Instance.get())
        for (const engine::Vector3& corner : rect.GetCornersVec3()) framing->AddPoint(corner);
}

// The spectators' strip across the space beneath the map and, on the host, the kick box at its
// right end.
void AddLobbyBoxes(LobbyMapParent& parent, const engine::Rect& bounds) {
    const Prefabs& names = EditorLook::Names();
    // The bounds already include the space beneath, so the strip is their lowest part and hangs
    // down from its top edge. With bounds.y at -3 and a space of 3, the top would be 0 and the
    // strip would end at -3.
    const float top = bounds.y + CameraManager::SpaceBeneath, height = CameraManager::SpaceBeneath;
    const bool host = Online().IAmHost();
    // For bounds 30 wide, the host's spectators get 28 and the kick box the last 2; on other
    // machines the spectators get all 30.
    const float kickWidth = host ? LobbyBoxes::KickBoxWidth : 0;
    engine::Transform& root = parent.gameObject()->transform();
    if (engine::GameObject* spectators = engine::Instantiate(names.LobbySpectatorBox, &root)) {
        spectators->transform().SetLocalPosition({bounds.x, top, 0});
        LobbyBoxes::SetSize(*spectators, bounds.width - kickWidth, height);
    }
    if (!host) return;
    if (engine::GameObject* kick = engine::Instantiate(names.LobbyKickBox, &root)) {
        kick->transform().SetLocalPosition({bounds.xMax() - kickWidth, top, 0});
        LobbyBoxes::SetSize(*kick, kickWidth, height);
    }
}

}  // namespace

void LoadMapMapMaker::LoadMap(const MapData& mapdata, int purpose) {
    // SpawnMe removes the previous root first, so loading again replaces the old map instead of
    // adding to it.
    LobbyMapParent* parent = LobbyMapParent::SpawnMe();
    if (!parent) return;
    const Prefabs& names = EditorLook::Names();
    for (const MapVolumeData& entry : mapdata.Volumes) {
        if (auto* volume = Make<MapMakerVolume>(names.MapMaker_Volume, *parent)) volume->Deserialise(entry);
        // Corners and volumes are taken from the record and not from the element, so they count
        // even when the element could not be made.
        AddAreaCorners(entry.Vol);
        if (VolumesManager* manager = VolumesManager::Instance.get()) manager->AddVolume(entry.Vol);
    }
    for (const MapBase& entry : mapdata.SpawnPoints)
        if (auto* base = Make<MapMakerBase>(names.MapMaker_Base, *parent)) base->Deserialise(entry);
    for (const MapSpawnSquareData& entry : mapdata.SpawnSquares)
        if (auto* square = Make<MapMakerSpawnSquare>(names.MapMaker_SpawnZone, *parent)) square->Deserialise(entry);
    for (const MapPipeSegmentData& entry : mapdata.Pipes)
        if (auto* pipe = Make<MapMakerSegmentPipe>(names.MapMaker_Pipe, *parent)) pipe->Deserialise(entry);
    for (const MapFuelNode& entry : mapdata.FuelNodes)
        if (auto* node = Make<MapMakerPowerNode>(names.MapMaker_PowerNode, *parent)) node->Deserialise(entry);
    // Three lists share one path: their entries all become MapMakerBlock elements, and each entry
    // adds its corners to the framing.
    const auto blocks = [&](const auto& list) {
        for (const auto& entry : list) {
            if (auto* block = Make<MapMakerBlock>(names.MapMaker_Block, *parent)) block->Deserialise(entry);
            MapLoader::AddCornerOfBlocktoCamMan(entry);
        }
    };
    blocks(mapdata.MapBlocks);
    blocks(mapdata.RotBlocks);
    blocks(mapdata.Shops);
    for (const MapExclusionZoneData& entry : mapdata.ExZones)
        if (auto* zone = Make<MapMakerExclusionZone>(names.MapMaker_ExclusionZone, *parent)) zone->Deserialise(entry);
    for (const MapTriggerData& entry : mapdata.Triggers)
        if (auto* zone = Make<MapMakerTriggerZone>(names.MapMaker_TriggerZone, *parent)) zone->Deserialise(entry);

    CameraManager* framing = CameraManager::Instance.get();
    if (purpose == static_cast<int>(PurposeForLoadMap::Editor)) {
        if (framing) framing->SetCameraToVolumeBounds(engine::Camera::main());
        return;
    }
    // Moving the root after building carries all the elements along. The framing's points came
    // from the record, so its bounds stay in map units and do not include this offset.
    parent->transform().SetPosition(LobbyMapParent::LobbyOrigin);
    if (!framing) return;
    // The lobby's spectators stand in the strip below the map.
    framing->MakeSpaceBeneath();
    // No camera is passed, because MapCamera does the fitting itself from MapVisualBounds.
    framing->SetCameraToVolumeBounds(nullptr);
    if (MapCamera* cam = MapCamera::Instance.get()) cam->Frame(framing->MapVisualBounds);
    // Frame has stored the bounds by now, so this call refits the same map to the box's current
    // rectangle.
    if (MapDisplayArea* area = MapDisplayArea::Instance.get()) area->SetMapCamRect();
    AddLobbyBoxes(*parent, framing->MapVisualBounds);
}
