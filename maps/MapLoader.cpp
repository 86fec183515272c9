/*
 * Chooses the map record to play, has its defaults added, and either hands it to the editor or
 * builds the arena from it, one template object per entry. Blocks come after the spawn cells have
 * been fetched, because a block on a cell where a player starts is left out. The spawn cells and
 * the counter for block identities are shared state that LoadMapData sets anew before the first
 * block. Entries whose template can't be made are skipped and the rest of the map still loads.
 */
#include "maps/MapLoader.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/ExclusionZone.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/Shop.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/TeamsManager.h"
#include "arena/TriggerZone.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/EditorServices.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "maps/CameraFraming.h"
#include "maps/Corners.h"
#include "maps/DefaultMapData.h"
#include "maps/MapSerializer.h"
#include "maps/Volume.h"

namespace {

// A practice match always plays the practice room (the stored value of its match kind).
constexpr int PracticeMatch = 1;

// The game's team numbers for neutral and universal, as MapData::MapEditorTeamNumsToActualTeamNums
// gives them.
constexpr int Neutral = 1000;
constexpr int Universal = 1001;
constexpr float FuelNodeDepth = 1.9f;

const Prefabs* TemplateTable() {
    References* registry = Refs::Ref.get();
    return registry ? registry->_Prefabs.get() : nullptr;
}

// The arena's team record; null outside an arena, where nothing has players.
TeamInfrastructureManager* Teams() {
    return TeamInfrastructureManager::Instance.get();
}

// Outside an arena an ordinary team such as 2 is owned by neutral, while 1000 and 1001 stand for
// themselves.
int OwnerOfTeam(int team) {
    if (TeamInfrastructureManager* teams = Teams()) return teams->GetPlayerNumFromTeamNum(team);
    return team < Neutral ? Neutral : team;
}

// Outside an arena every number below 1000 is made neutral; universal is not, so universal pipes
// keep their number.
bool MadeNeutral(int team) {
    TeamInfrastructureManager* teams = Teams();
    return teams ? teams->ShouldIBeMadeNeutral(team) : team < Neutral;
}

// The template's root component, or null (logged) when the template or the component is missing.
template <class T>
T* Make(const std::string& templateName, const engine::Vector3* cell = nullptr) {
    engine::GameObject* object = cell ? engine::Instantiate(templateName, *cell, engine::Vector3())
                                      : engine::Instantiate(templateName);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (object && !component)
        engine::Log::Error("Map load: template " + templateName + " lacks a needed part");
    return component;
}

}  // namespace

// The record passed in is used only when the map type has no built-in map and the match isn't
// practice; a practice match overrides both. Use the returned record, since it may be another one
// than was passed. Mirroring applies only when loading for a game.
std::shared_ptr<MapData> MapLoader::LoadMap(DefaultMapType maptype, std::shared_ptr<MapData> mapdata,
                                            PurposeForLoadMap purpose, bool mirror,
                                            SpecialMatchType matchtype) {
    // Cleared before anything is made, since blocks and pipes add their own points to the framing
    // as they load.
    if (CameraFraming* framing = CameraFraming::Instance.get()) framing->Clear();
    if (std::optional<std::string> builtIn = DefaultMapData::GetDefaultMap(maptype)) {
        mapdata = MapSerializer::DeSerializeMap(*builtIn, DefaultMapData::GetDefaultMapName(maptype));
    }
    if (static_cast<int>(matchtype) == PracticeMatch)
        mapdata = MapSerializer::DeSerializeMap(DefaultMapData::Practice(), "practice");
    if (!mapdata) {
        engine::Log::Error("Map load: no map record for map type " +
                           std::to_string(static_cast<int>(maptype)));
        return nullptr;
    }
    // Done before LoadMapData mirrors the record, so added defaults are mirrored with everything
    // else.
    AddDefaults(*mapdata, maptype, matchtype);
    if (purpose != PurposeForLoadMap::Game) {
        Editor().LoadMapElements(*mapdata, static_cast<int>(purpose));
    } else {
        LoadMapData(*mapdata, mirror);
    }
    return mapdata;
}

void MapLoader::LoadMapData(MapData& mapdata, bool mirror) {
    const Prefabs* prefabs = TemplateTable();
    if (!prefabs) {
        engine::Log::Error("Map load: no registry to make the arena from");
        return;
    }
    // This changes the caller's record too. Loading the same record mirrored a second time would
    // turn it back, as the mirroring is its own inverse.
    if (mirror) mapdata.MirrorAll();
    for (const MapVolumeData& entry : mapdata.Volumes) {
        if (Volume* volume = Make<Volume>(prefabs->Volume)) volume->Init(entry);
    }
    for (const MapBase& entry : mapdata.SpawnPoints) {
        if (Infrastructure* base = Make<Infrastructure>(prefabs->BaseCore)) base->Init(entry);
    }
    for (const MapPipeSegmentData& entry : mapdata.Pipes) LoadPipeSegment(entry);
    for (const MapFuelNode& entry : mapdata.FuelNodes) {
        const engine::Vector3 cell = entry.GetPosition(FuelNodeDepth, false, 0);
        if (PowerNode* node = Make<PowerNode>(prefabs->GetThing(Things::PowerNode), &cell)) node->Init(entry);
    }
    for (const MapExclusionZoneData& entry : mapdata.ExZones) {
        if (ExclusionZone* zone = Make<ExclusionZone>(prefabs->ExclusionZone)) zone->Init(entry);
    }
    for (const MapTriggerData& entry : mapdata.Triggers) {
        if (TriggerZone* trigger = Make<TriggerZone>(prefabs->TriggerZone)) trigger->Init(entry);
    }
    // Restarting at -1 gives the blocks the same numbers each time the same map loads with the
    // same spawn cells. The numbers follow the order of the three loops below, so swapping them
    // renumbers the blocks.
    PrePlacedBlockIDnum = -1;
    // Has to come before the first LoadBlock, which would otherwise test against the cells of an
    // earlier load.
    GetSpawnPositions(mirror);
    for (const MapBlock& entry : mapdata.MapBlocks) LoadBlock(entry);
    for (const MapBlockFacing& entry : mapdata.RotBlocks) LoadBlock(entry);
    for (const MapBlockShop& entry : mapdata.Shops) {
        // LoadBlock sees only the plain block part of the entry, so the ware is set afterwards. It
        // returns null for a shop left out on a spawn cell.
        engine::GameObject* object = LoadBlock(entry);
        Block* block = object ? object->GetComponent<Block>() : nullptr;
        if (block && block->_Shop) block->_Shop->WhatISell = Shop::ShopWareToThing(entry.W);
    }
}

void MapLoader::LoadPipeSegment(const MapPipeSegmentData& pipe) {
    if (pipe.T != Universal) {
        LoadSinglePipeSegment(pipe, false);
        return;
    }
    // Every team's network holds its own hidden segment on the cell; one universal segment shows.
    if (TeamInfrastructureManager* teams = Teams()) {
        // The team numbers are copied out first, so the loop that makes segments doesn't walk
        // EnergyGrids meanwhile. With grids for teams 1 and 2, one universal pipe becomes four
        // segments: hidden ones for 1, 2 and 1000, and a visible one for 1001.
        std::vector<int> withNetworks;
        for (const auto& entry : teams->EnergyGrids) withNetworks.push_back(entry.first);
        for (int team : withNetworks) CreatePipeSegForThisTeam(team, pipe, true);
    }
    CreatePipeSegForThisTeam(Neutral, pipe, true);
    CreatePipeSegForThisTeam(Universal, pipe, false);
}

engine::GameObject* MapLoader::CreatePipeSegForThisTeam(int teamnum, const MapPipeSegmentData& orig,
                                                        bool uni) {
    // Works on a copy so that the map record keeps its universal team number.
    MapPipeSegmentData copy = orig.Copy();
    copy.T = teamnum;
    return LoadSinglePipeSegment(copy, uni);
}

engine::GameObject* MapLoader::LoadSinglePipeSegment(const MapPipeSegmentData& pipe, bool unipipe) {
    const Prefabs* prefabs = TemplateTable();
    if (!prefabs) return nullptr;
    const engine::Vector3 cell = pipe.Pos.ToVec3(0);
    Block* block = Make<Block>(prefabs->EnergyPipe, &cell);
    if (!block) return nullptr;
    block->TeamNum = pipe.T;
    if (block->Energon) block->Energon->DontConnectInTheseDirections = pipe.GetDontConnections();
    block->PlayerNum = OwnerOfTeam(pipe.T);
    block->NoArt = unipipe;
    // Comes before ShapePipeLook, which tints by the final team number: a pipe made neutral gets
    // the neutral colour.
    if (MadeNeutral(block->TeamNum)) block->PlayerNum = block->TeamNum = Neutral;
    ShapePipeLook(*block, pipe);
    if (Corners* corners = block->GetComponent<Corners>()) corners->AddCornersToCamManager();
    return block->gameObject();
}

void MapLoader::ShapePipeLook(Block& block, const MapPipeSegmentData& pipe) {
    engine::SpriteRenderer* look = block._Sprite.get();
    if (!look) return;
    if (block.NoArt) {  // a team's hidden copy under a universal pipe
        look->SetEnabled(false);
        return;
    }
    // A straight run along x, turned upright for an up-down run; anything else is a junction.
    const bool noUp = pipe.Dcon.find('U') != std::string::npos;
    const bool noDown = pipe.Dcon.find('D') != std::string::npos;
    const bool noLeft = pipe.Dcon.find('L') != std::string::npos;
    const bool noRight = pipe.Dcon.find('R') != std::string::npos;
    // Dcon lists the closed directions: "UD" leaves a run along x, "LR" an upright one. "U" or
    // "UDL" matches neither and shows a junction.
    const bool across = noUp && noDown && !noLeft && !noRight;
    const bool upright = noLeft && noRight && !noUp && !noDown;
    look->sprite = across || upright ? "Pipe" : "PipeJunction";
    if (upright) look->transform().SetEulerAngles({0, 0, 90});
    if (!Refs::Ref) return;
    const bool universal = block.TeamNum == Universal;
    TeamsManager& teams = Refs::Ref->Teams();
    // A team missing from the team table keeps the template's colour instead of being looked up.
    const bool known = block.TeamNum == Neutral || teams.Teams.find(block.TeamNum) != teams.Teams.end();
    if (universal || known)
        block.Tint(universal ? Refs::Ref->GetPalette(Universal) : teams.GetTeamColour(block.TeamNum), true);
}

// Returns null, with nothing made, when there is no registry, a player starts on the cell or the
// template fails. Such an entry uses no identity number, registers no block and adds no camera
// points.
engine::GameObject* MapLoader::LoadBlock(const MapBlock& blokdata) {
    const Prefabs* prefabs = TemplateTable();
    if (!prefabs || IsAPlayerSpawningHere(blokdata.GetPosition())) return nullptr;
    const engine::Vector3 cell = blokdata.GetPosition(0, false, 0);
    Block* block = Make<Block>(prefabs->GetThing(blokdata.T), &cell);
    if (!block) return nullptr;
    block->TeamNum = blokdata.Tm;
    block->FacingData = blokdata.GetFacing();
    block->PlayerNum = OwnerOfTeam(blokdata.Tm);
    block->ID = UniqueBlockID(block->PlayerNum, PrePlacedBlockIDnum--);
    if (TeamInfrastructureManager* teams = Teams()) teams->PrePlacedBlocks.push_back(block);
    AddCornerOfBlocktoCamMan(blokdata);
    // The identity keeps the owner worked out above.
    if (MadeNeutral(block->TeamNum)) block->PlayerNum = block->TeamNum = Neutral;
    return block->gameObject();
}

void MapLoader::GetSpawnPositions(bool mirror) {
    // Emptied first, so without a source of spawn cells no block is left out. The mirror flag is
    // passed on because MirrorAll leaves the spawn squares alone.
    SpawnPositions.clear();
    if (CurrentMatchSpawnCells) SpawnPositions = CurrentMatchSpawnCells(mirror);
}

bool MapLoader::IsAPlayerSpawningHere(Coord pos) {
    return std::find(SpawnPositions.begin(), SpawnPositions.end(), pos) != SpawnPositions.end();
}

void MapLoader::AddCornerOfBlocktoCamMan(const MapBlock& data) {
    CameraFraming* framing = CameraFraming::Instance.get();
    if (!framing) return;
    const float x = static_cast<float>(data.X), y = static_cast<float>(data.Y);
    // Two opposite corners are enough to frame the block: cell (3, 4) gives (2.5, 3.5) and (3.5,
    // 4.6), reaching slightly further at the top.
    framing->AddPoint({x - 0.5f, y - 0.5f, 0});
    framing->AddPoint({x + 0.5f, y + 0.6f, 0});
}
