/*
 * Gathers the elements placed in the editor into one map record. The playable volumes come first,
 * because their bounds fix both the offset that moves the lowest corner to (0, 0) and the middle
 * column given to spawn squares and bases. Each element then writes its own data with that same
 * offset, which keeps their relative places.
 */
#include "editor/MapSaver.h"

#include <optional>

#include "core/References.h"
#include "editor/GameOptionsButton.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerBlock.h"
#include "editor/MapMakerPowerNode.h"
#include "editor/MapMakerSegmentPipe.h"
#include "editor/MapMakerSpawnSquare.h"
#include "editor/MapMakerZones.h"
#include "maps/MapData.h"

namespace {

// The plain volumes: the zone kinds derive from the volume element but are no playable area.
std::vector<MapMakerVolume*> PlayableVolumes() {
    std::vector<MapMakerVolume*> volumes;
    for (MapMakerVolume* v : MapMakerElement::AllOf<MapMakerVolume>())
        if (v->WhatAmI == MapEditorToolMode::Volume) volumes.push_back(v);
    return volumes;
}

}  // namespace

std::optional<CoordRect> MapSaver::GetBoundingCoordRect() {
    std::vector<CoordRect> areas;
    for (const MapMakerVolume* v : PlayableVolumes()) areas.push_back(v->Area());
    if (areas.empty()) return std::nullopt;
    return CoordRect::BoundsFromMany(areas);
}

// Integer division: from x = 3 with width 10 the result is 8, and with width 5 it is 3 + 2 = 5.
int MapSaver::XmidPoint(const CoordRect& bounds) {
    return bounds.Position.x + bounds.Size.x / 2;
}

std::shared_ptr<MapData> MapSaver::CurrentLevelToMapData() {
    auto map = std::make_shared<MapData>();
    map->Custom = true;
    // Without a volume nothing is moved: the record keeps the editor's own cells.
    const CoordRect bounds = GetBoundingCoordRect().value_or(CoordRect{{0, 0}, {1, 1}});
    // With bounds starting at (3, -2) the offset is (-3, 2), so a cell at (5, 0) is saved as (2,
    // 2). The middle on the next line is still in editor cells, without the offset.
    const Coord offset = Coord(0, 0) - bounds.Position;
    const int middle = XmidPoint(bounds);
    // The options button's data wins over the shared reference; with neither, the record keeps the
    // options it was created with.
    if (const GameOptionsButton* options = GameOptionsButton::Instance.get()) {
        map->GameOptions = options->GameOptionsData;
    } else if (Refs::Ref) {
        map->GameOptions = Refs::Ref->GameOptions();
    }
    for (const MapMakerVolume* v : PlayableVolumes()) map->Volumes.push_back(v->GetVolumeData(offset));
    for (const MapMakerSpawnSquare* s : MapMakerElement::AllOf<MapMakerSpawnSquare>())
        map->SpawnSquares.push_back(s->GetData(offset, middle));
    // Bases are numbered from 0 in the order AllOf lists them.
    int number = 0;
    for (const MapMakerBase* b : MapMakerElement::AllOf<MapMakerBase>())
        map->SpawnPoints.push_back(b->GetData(number++, offset, middle));
    for (const MapMakerSegmentPipe* p : MapMakerElement::AllOf<MapMakerSegmentPipe>()) map->Pipes.push_back(p->GetData(offset));
    for (const MapMakerPowerNode* n : MapMakerElement::AllOf<MapMakerPowerNode>()) map->FuelNodes.push_back(n->GetData(offset));
    // Each block lands in exactly one list: shops and rotatable blocks have their own record
    // types, and the last branch takes all other kinds.
    for (const MapMakerBlock* b : MapMakerElement::AllOf<MapMakerBlock>()) {
        if (b->WhatBlockAmI == MapEditorBlocks::IndieShop) {
            map->Shops.push_back(b->GetShopData(offset));
        } else if (b->WhatBlockAmI == MapEditorBlocks::Zaptor) {
            map->RotBlocks.push_back(b->GetDataRotateable(offset));
        } else {
            map->MapBlocks.push_back(b->GetData(offset));
        }
    }
    for (const MapMakerExclusionZone* z : MapMakerElement::AllOf<MapMakerExclusionZone>()) map->ExZones.push_back(z->GetData(offset));
    for (const MapMakerTriggerZone* t : MapMakerElement::AllOf<MapMakerTriggerZone>()) map->Triggers.push_back(t->GetData(offset));
    return map;
}
