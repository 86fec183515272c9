/*
 * Reads the live arena into JSON. Build gathers the sections, and each section finds its own
 * source, through a singleton handle, the shared registry or a search of the world, so each can
 * also be called alone. A source that isn't there gives an empty array, null or false instead of
 * an error, which is why nearly every section starts with a check. The helpers at the top turn
 * enum values, cells and rectangles into the forms the sections share.
 */
#include "match/ArenaReport.h"

#include <algorithm>
#include <span>
#include <string>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/ExclusionZone.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/IncomeGuage.h"
#include "arena/Infrastructure.h"
#include "arena/BaseManager.h"
#include "arena/PowerNode.h"
#include "arena/TeamsManager.h"
#include "core/References.h"
#include "core/Tools.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "maps/DefaultMapData.h"
#include "maps/MapData.h"
#include "maps/VolumesManager.h"
#include "match/ArenaRefs.h"
#include "match/GameMaster.h"
#include "match/Move.h"
#include "match/Player.h"

namespace {

using engine::Json;

// EnumNames is chosen by the type of its argument, whose value doesn't matter, and its names must
// stand in the order of the enum's numbers, from 0. A value past the end is shown as its number. A
// negative one becomes a huge index in the cast and takes the same path, so -1 gives "-1".
template <class E>
std::string NameOf(E value) {
    const std::span<const char* const> names = EnumNames(E{});
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(value));
}

Json Cell(Coord c) { return Json{{"x", c.x}, {"y", c.y}}; }

Json Rect(const CoordRect& r) {
    return Json{{"x", r.Position.x}, {"y", r.Position.y}, {"width", r.Size.x}, {"height", r.Size.y}};
}

// The letters are matched to Direction by number: 0 is U, 1 is D, 2 is L and 3 is R. The mask
// keeps the index inside the four letters, so a 4 would show as U. A block without an EnergyBlock
// gives the same empty string as a pipe that may connect every way.
std::string DontConnectLetters(const Block& pipe) {
    static const char letters[] = {'U', 'D', 'L', 'R'};
    std::string dcon;
    if (const EnergyBlock* role = pipe.Energon.get()) {
        for (Direction d : role->DontConnectInTheseDirections) dcon += letters[static_cast<int>(d) & 3];
    }
    return dcon;
}

// The table is indexed by the enum's number, so its order must follow DefaultMapType. Arena is 0,
// Custom is 10, and a value of 11 would come out as "11".
std::string DefaultMapTypeName(DefaultMapType type) {
    static const char* const names[] = {"Arena",         "ArenaWithWall", "ArenaBomberman", "ArenaMineCraft",
                                        "ArenaCentreNodes", "ArenaDiagonal", "ArenaSidewar",   "ArenaSuper",
                                        "Random",        "Procedural",    "Custom"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(type));
}

// Works like the map type names: the order must follow SpecialMatchType, from Online at 0 to Lobby
// at 6, and other values show as their number.
std::string MatchTypeName(SpecialMatchType type) {
    static const char* const names[] = {"Online", "Practice", "Tutorial", "Local", "Demo", "ConTute", "Lobby"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(type));
}

// Null covers both a missing registry and a registry with no map loaded, so callers need only one
// check.
const MapData* LoadedMap() {
    const ArenaRefs* refs = ArenaRefs::Instance.get();
    return refs ? refs->LoadedMap.get() : nullptr;
}

}  // namespace

// Null means that no map is loaded. An empty string means that a nameless map is loaded but there
// is no match, or no map in the match, to take a display name from.
Json ArenaReport::MapName() {
    const MapData* map = LoadedMap();
    if (!map) return nullptr;
    if (!map->Name.empty()) return map->Name;
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    return match && match->Map ? Json(DefaultMapData::GetDefaultMapName(match->Map->MapType)) : Json("");
}

Json ArenaReport::Build() {
    const ArenaRefs* refs = ArenaRefs::Instance.get();
    const GameMaster* gm = GameMaster::Current();
    // The match hangs on the game master and the loaded map on the registry. Either can be missing
    // without the other, so each is checked on its own.
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    Json report = Json::object();
    report["map"] = MapName();
    report["mapType"] = match && match->Map ? Json(DefaultMapTypeName(match->Map->MapType)) : Json(nullptr);
    report["matchType"] = match ? Json(MatchTypeName(match->MatchType)) : Json(nullptr);
    // The && gives a plain bool, so without a registry this is false and not null, unlike the map
    // and match types.
    report["mirrored"] = refs && refs->MapMirrored;
    report["volumes"] = Volumes();
    report["spawnSquares"] = SpawnSquares();
    report["bases"] = Bases();
    report["pipes"] = Pipes();
    report["fuelNodes"] = FuelNodes();
    report["exclusionZones"] = ExclusionZones();
    report["blocks"] = Blocks();
    report["players"] = Players();
    report["time"] = engine::JsonFloat(engine::Time::timeSinceLevelLoad());
    report["frame"] = engine::Time::frameCount();
    report["winningTeam"] = WinningTeam();
    return report;
}

Json ArenaReport::Volumes() {
    Json list = Json::array();
    if (const VolumesManager* volumes = VolumesManager::Instance.get())
        for (const CoordRect& vol : volumes->Volumes) list.push_back(Rect(vol));
    return list;
}

Json ArenaReport::SpawnSquares() {
    Json list = Json::array();
    if (const MapData* map = LoadedMap()) {
        // These squares come from the loaded map's record, not from the players, so they show the
        // places the map offers whether or not somebody stands there.
        for (const MapSpawnSquareData& square : map->SpawnSquares)
            list.push_back({{"cell", Cell(square.P)}, {"team", square.T}, {"order", square.O}, {"side", NameOf(square.LR)}});
    }
    return list;
}

Json ArenaReport::Bases() {
    Json list = Json::array();
    const BaseManager* manager = BaseManager::Instance.get();
    if (!manager) return list;
    for (const auto& [id, handle] : manager->Bases) {
        const Infrastructure* base = handle.get();
        // A handle whose base is gone is skipped. A base that is dead but still present stays in
        // the list, with its dead flag set.
        if (!base) continue;
        list.push_back({{"id", id},
                        {"team", base->Data.T},
                        {"side", NameOf(base->Data.LR)},
                        {"cell", Cell(base->Data.Wall)},
                        {"facing", NameOf(base->Data.Face)},
                        // The last beam may overshoot; a base never has less than none left.
                        {"hitPoints", engine::JsonFloat(std::max(0.0f, base->HP))},
                        {"storedEnergy", base->EnergyReserve},
                        {"incomeGauge", IncomeGauge(*base)},
                        {"dead", base->Dead}});
    }
    return list;
}

// The net income the gauge shows; null before it first draws or without a gauge.
Json ArenaReport::IncomeGauge(const Infrastructure& base) {
    const IncomeGuage* gauge = base._IncomeGauge.get();
    // NotDrawnYet is a marker kept in lastIncome, not an income. It has to become null here, or
    // readers would take it for a real figure.
    if (!gauge || gauge->lastIncome == IncomeGuage::NotDrawnYet) return nullptr;
    return gauge->lastIncome;
}

Json ArenaReport::Pipes() {
    Json list = Json::array();
    // Every laid segment in the order the map laid them, whether or not it has joined the pipe grid yet.
    for (const Block* pipe : engine::FindObjectsOfType<Block>()) {
        if (!pipe->AmIPipe()) continue;
        // The cell is worked out from the transform, not read from Position as for fuel nodes and
        // solid blocks, because this list also holds segments that haven't joined the grid.
        list.push_back({{"cell", Cell(Coord(pipe->transform().position()))}, {"team", pipe->TeamNum}, {"dcon", DontConnectLetters(*pipe)},
                        {"shown", !pipe->NoArt}});
    }
    return list;
}

Json ArenaReport::FuelNodes() {
    Json list = Json::array();
    if (!Refs::Ref) return list;
    for (const Block* node : Refs::Ref->_PowerNodes.GetAll<Block>()) {
        // A node without a PowerNode component is still listed, with power 0, so the number of
        // entries matches the grid's nodes.
        const PowerNode* power = node->GetComponent<PowerNode>();
        list.push_back({{"cell", Cell(node->Position)}, {"power", power ? static_cast<int>(power->Power) : 0}});
    }
    return list;
}

Json ArenaReport::ExclusionZones() {
    Json list = Json::array();
    const ExclusionZonesManager* manager = ExclusionZonesManager::Instance.get();
    if (!manager) return list;
    // Inactive zones are listed too; readers must look at the active flag before treating a
    // rectangle as closed.
    for (const auto& handle : manager->Zones) {
        if (const ExclusionZone* zone = handle.get())
            list.push_back({{"team", zone->Team}, {"rect", Rect(zone->Volume)}, {"active", zone->Active}});
    }
    return list;
}

Json ArenaReport::Blocks() {
    Json list = Json::array();
    if (!Refs::Ref) return list;
    for (const Block* block : Refs::Ref->_SolidsGrid.GetAll<Block>()) {
        // Players and the parts of bases have sections of their own.
        if (block->IsPlayer() || block->Infra) continue;
        Json entry = {{"kind", NameOf(block->WhatAmI)},
                      {"team", block->TeamNum},
                      {"owner", block->PlayerNum},
                      {"cell", Cell(block->Position)},
                      {"facing", NameOf(block->Facing)},
                      {"hitPoints", engine::JsonFloat(block->HitPoints)}};
        // The id key is present for every block, with null where the block has no ID, so readers
        // needn't test for the key itself.
        entry["id"] = block->ID ? Json{{"player", block->ID->PlayerNum}, {"bought", block->ID->BoughtNum}} : Json(nullptr);
        list.push_back(std::move(entry));
    }
    return list;
}

Json ArenaReport::Players() {
    Json list = Json::array();
    if (!Refs::Ref) return list;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        // The cast gives null both for an empty handle and for an object that isn't a Player, so
        // one check covers both. Players without Pinfo are left out because team, side and dummy
        // are read from it.
        const Player* player = dynamic_cast<const Player*>(handle.get());
        if (!player || !player->Pinfo) continue;
        // Body and move may each be missing. The player is still listed then, with a null cell or
        // a null facing.
        const Block* body = player->_Block.get();
        const Move* move = player->_Move.get();
        list.push_back({{"number", num},
                        {"team", player->Pinfo->TeamNum},
                        {"side", NameOf(player->Pinfo->LeftOrRight)},
                        {"cell", body ? Cell(body->Position) : Json(nullptr)},
                        {"facing", move ? Json(NameOf(move->Facing)) : Json(nullptr)},
                        {"dummy", player->Pinfo->Dummy},
                        {"dead", player->IAmDead}});
    }
    return list;
}

Json ArenaReport::WinningTeam() {
    // Null therefore also stands for no arena at all, not just for a round that is still open.
    if (!Refs::Ref || !ArenaRefs::Instance) return nullptr;
    const std::optional<int> winner = Refs::Ref->Teams().GetWinningTeam();
    // The optional is tested, not the number inside it, so a team numbered 0 would be reported as
    // 0 and not as null.
    return winner ? Json(*winner) : Json(nullptr);
}
