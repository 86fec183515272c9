/*
 * Builds the walkable hub scene on top of the normal arena. Register hands Build to the scene
 * manager; Build describes a one-player match with an adapted practice map, lets ArenaScene build
 * from it, and then adds the HubRoom component. Its OnEnable lays the doorways, colour tiles,
 * volume row and lift as children of the room. The order matters, because OnEnable needs the
 * arena's references to exist.
 */
#include "frontend/world/HubRoom.h"

#include <algorithm>

#include "arena/Block.h"
#include "core/Constants.h"
#include "core/References.h"
#include "engine/RendererLines.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "frontend/options/VolumeControl.h"
#include "frontend/world/MySlider.h"
#include "frontend/world/Pickers.h"
#include "frontend/world/Portal.h"
#include "frontend/world/TV.h"
#include "maps/DefaultMapData.h"
#include "maps/MapData.h"
#include "maps/MapSerializer.h"
#include "match/ArenaRefs.h"
#include "match/ArenaScene.h"
#include "match/FloorTile.h"
#include "match/GameMaster.h"
#include "match/PlayerInfoFromNET.h"
#include "match/StepOnDo.h"
#include "match/ThreeTwoOneGo.h"

namespace {

// Where things stand in the room (the practice room's floor: x 1 to 15, y 0 to 10, the player
// starting at (2, 5)).
struct DoorwayPlace {
    Coord cell;
    PortalDestinations where;
    const char* label;
};
constexpr DoorwayPlace Doorways[] = {
    {{6, 9}, PortalDestinations::LocalMatch, "Local match"},
    {{9, 9}, PortalDestinations::InternetMatch, "Online"},
    {{12, 9}, PortalDestinations::Tutorial, "Tutorial"},
};
constexpr Coord FirstColourTile{6, 6};
constexpr Coord FirstVolumeTile{5, 3};
constexpr Coord LiftCell{11, 1};  // its area is the two cells to its right

const engine::Color DoorwayFloor{0.20f, 0.55f, 0.95f};
const engine::Color VolumeFloor{0.35f, 0.35f, 0.42f};
const engine::Color LiftFloor{0.85f, 0.65f, 0.15f};
const engine::Color LiftArea{0.55f, 0.42f, 0.12f};

// The portal is added to the owner itself, so it lives as long as that tile. The scene name is
// left empty for destinations that are not given by scene.
Portal& MakePortal(engine::GameObject& owner, PortalDestinations where, const std::string& scene = "") {
    auto* portal = owner.AddComponent<Portal>();
    portal->DestType = where;
    portal->DestinationSceneName = scene;
    return *portal;
}

// The tile is switched on last, when its trigger, doorway and portal are all in place.
void LayDoorway(engine::Transform& room, const DoorwayPlace& place) {
    engine::GameObject& tile = FloorTile::Lay("Doorway", place.cell, DoorwayFloor, &room);
    FloorTile::Label(tile, place.label);
    FloorTile::TriggerOf(tile).OnlyFireOnce = true;
    tile.AddComponent<Doorway>()->_Portal = &MakePortal(tile, place.where);
    tile.SetActive(true);
}

// Reads Refs::Ref without a check; OnEnable has made sure of it. The tiles run to the right from
// (6, 6), so index 2 lies at (8, 6), and the first one carries the label for the whole row.
void LayColourTiles(engine::Transform& room) {
    for (int index = 0; index < HubRoom::Colours; ++index) {
        const ColourPalette palette = Refs::Ref->GetPalette(index);
        engine::GameObject& tile =
            FloorTile::Lay("ColourTile", FirstColourTile + Coord(index, 0), palette.BaseColour, &room);
        if (index == 0) FloorTile::Label(tile, "Colour");
        auto* picker = tile.AddComponent<ColorPicker>();
        picker->BodySpren = tile.GetComponent<engine::SpriteRenderer>();
        tile.SetActive(true);
        picker->Init(palette, index);
    }
}

void LayVolumeRow(engine::Transform& room) {
    engine::GameObject* row = engine::CreateGameObject("VolumeRow", &room);
    // The row stays off while it is put together, because VolumeControl reads its slider and line
    // when it starts. It is switched on at the end, after both and the mixer parameter are set.
    row->SetActive(false);
    row->transform().SetPosition(FirstVolumeTile.ToVec3(0));
    auto* slider = row->AddComponent<MySlider>();
    for (int i = 0; i < HubRoom::VolumeSteps; ++i) {
        engine::GameObject& tile = FloorTile::Lay("VolumeStep", FirstVolumeTile + Coord(i, 0), VolumeFloor, &row->transform());
        StepOnDo& step = FloorTile::TriggerOf(tile);
        step.OnlyFireOnce = step.ResetWhenStepOff = true;
        // Added from left to right, so a tile's index in the list grows with its place along the
        // line.
        slider->Steps.emplace_back(&step);
        tile.SetActive(true);
    }
    FloorTile::Label(*row, "Volume");
    // The line runs over the row's tiles, edge to edge; its end shows the level.
    auto* line = row->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    // The points are relative to the row, whose origin is the centre of the first tile, hence the
    // half tile at each end. VolumeControl depends on this length: with 7 tiles the line runs from
    // -0.5 to 6.5, the extent is 7, and index 6 divided by 7 - 1 gives full volume.
    line->positions = {{-0.5f, -0.35f, 0}, {HubRoom::VolumeSteps - 0.5f, -0.35f, 0}};
    line->startWidth = line->endWidth = 0.12f;
    line->sortingLayerName = "ontop";
    auto* volume = row->AddComponent<VolumeControl>();
    volume->Slider = slider;
    volume->Lren = line;
    // This is the same mixer parameter as the audio menu's master row, but a step here is not
    // stored.
    volume->AudioLevelName = Constants::PPMasterVolume;
    row->SetActive(true);
}

// The lift, its portal and the floor of its waiting area belong to one object, so switching on the
// lift brings up all of them.
void LayLift(engine::Transform& room) {
    engine::GameObject& lift = FloorTile::Lay("Lift", LiftCell, LiftFloor, &room);
    FloorTile::Label(lift, "Menus");
    auto* elevator = lift.AddComponent<Elevator>();
    elevator->block = lift.GetComponent<Block>();
    elevator->Platform = lift.GetComponent<engine::SpriteRenderer>();
    elevator->_Portal = &MakePortal(lift, PortalDestinations::Scene, Constants::SceneName_MainMenu);
    // The cells where the player must stand, in the lift's colour.
    const CoordRect& area = elevator->avtivationArea;
    // The area is relative to the lift and both bounds are included. With the lift at (11, 1), the
    // two cells to its right are (12, 1) and (13, 1).
    for (int x = area.XMin(); x <= area.XMax(); ++x)
        for (int y = area.YMin(); y <= area.YMax(); ++y)
            FloorTile::Floor("LiftArea", LiftCell + Coord(x, y), LiftArea, &lift.transform());
    lift.SetActive(true);
}

}  // namespace

void HubRoom::Register() { engine::SceneManager::Register(SceneName, Build); }

// Adapts a freshly read copy of the practice map: no fuel, no exit and no weak walls. The result
// is null when the map cannot be read, and Build then carries on with empty map data.
std::shared_ptr<MapData> HubRoom::Map() {
    std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(DefaultMapData::Practice(), "hub");
    if (!map) return nullptr;
    map->Name = "hubRoom";
    map->FuelNodes.clear();
    // The hub has no exit door: its way out is the lift.
    std::erase_if(map->Volumes, [](const MapVolumeData& volume) { return volume.Vol.Position == ArenaRefs::ExitCell; });
    std::erase_if(map->MapBlocks, [](const MapBlock& block) { return block.T == Things::WeakWall; });
    return map;
}

void HubRoom::Build() {
    // The room's match: player 1 alone (the lift waits for every player), in no count-in.
    if (GameMaster* gm = GameMaster::Current()) {
        PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1);
        // One player is kept whatever the list held, since further players would have to reach the
        // lift as well.
        players.resize(1);
        std::shared_ptr<MapData> map = Map();
        // The spawn position has to be set here, before the players are moved into the match and
        // the map is moved into its data.
        if (map && !map->SpawnSquares.empty()) players[0]->SpawnPos = map->SpawnSquares.front().P;
        gm->NewMatch(std::move(players));
        gm->_Match->MatchType = SpecialMatchType::Local;
        gm->_Match->Map = std::make_shared<MatchMapData>();
        gm->_Match->Map->MapType = DefaultMapType::Custom;
        gm->_Match->Map->MapData = std::move(map);
    }
    // Comes after the match is filled in, so the arena finds its players and map. Without a
    // GameMaster the scene is still built.
    ArenaScene::Build();
    engine::GameObject* room = engine::CreateGameObject("HubRoom");
    // Added after the arena is built: OnEnable gives up when ArenaRefs has no instance.
    room->AddComponent<HubRoom>();
    // The colour chosen on the tiles becomes the menus' when the room closes.
    room->AddComponent<SaveCustomizations>();
}

void HubRoom::OnEnable() {
    ArenaRefs* arena = ArenaRefs::Instance.get();
    // The room is laid out once, however often it is enabled again. The flag is set after the
    // checks, so an attempt that found no arena or references can succeed on a later enable.
    if (laidOut_ || !arena || !Refs::Ref) return;
    laidOut_ = true;
    // The room is walked at once: its count-in has not started yet.
    if (arena->_ThreeTwoOneGo) arena->_ThreeTwoOneGo->NoIntro = true;
    LayOut();
    if (arena->TVGOB) {
        arena->TVGOB->SetActive(true);
        TV::SetTxt("Walk onto a door to play", false);
    }
}

// All the pieces hang under this object's transform, so they are switched off and removed together
// with the room.
void HubRoom::LayOut() {
    engine::Transform& room = transform();
    for (const DoorwayPlace& place : Doorways) LayDoorway(room, place);
    LayColourTiles(room);
    LayVolumeRow(room);
    LayLift(room);
}
