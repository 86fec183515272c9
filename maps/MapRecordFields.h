#pragma once
// The fields of every map record in declaration order, base-class fields first: the one list that
// the JSON form (".zvmap3", MapRecordJson.h) and the tagged binary form (".zvmap",
// MapBinaryFormat.h) both walk, so the two can never disagree on names or order.
//
// A visitor offers Int(name, value, min, max), Bool, Float, String, Enum(name, value, largest),
// Legacy(name, optional int: binary only), Object(name, record) and List(name, vector of records).
// Readers keep the value a new record has for every field that is absent.

#include <climits>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "arena/ShopWares.h"
#include "arena/TriggerZonePurpose.h"
#include "core/Coord.h"
#include "core/CoordRect.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "maps/MapData.h"
#include "maps/MatchGameOptionsData.h"

// No real map comes near this many records in one list; readers refuse a longer list before
// building any of its records.
inline constexpr std::size_t MaxMapListRecords = 10000;

// R is T or const T: one field list serves both writing and reading.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <class Base, class R>
auto& AsBase(R& r) {
    if constexpr (std::is_const_v<R>) {
        return static_cast<const Base&>(r);
    } else {
        return static_cast<Base&>(r);
    }
}

template <class V, RecordOf<Coord> R>
void VisitFields(V& v, R& r) {
    v.Int("x", r.x);
    v.Int("y", r.y);
}

// Position and Size are read as written: a zone file may hold a size of 0 (a zone that is off).
template <class V, RecordOf<CoordRect> R>
void VisitFields(V& v, R& r) {
    v.Object("Position", r.Position);
    v.Object("Size", r.Size);
}

template <class V, RecordOf<MatchGameOptionsData> R>
void VisitFields(V& v, R& r) {
    v.Int("MaxZaptorSize", r.MaxZaptorSize);
    v.Bool("RotateZaptors", r.RotateZaptors);
    v.Bool("ExclusionZonesGoOnDeath", r.ExclusionZonesGoOnDeath);
    v.Bool("BlocksGoOnDeath", r.BlocksGoOnDeath);
}

template <class V, RecordOf<MapVolumeData> R>
void VisitFields(V& v, R& r) {
    v.Object("Vol", r.Vol);
}

template <class V, RecordOf<MapExclusionZoneData> R>
void VisitFields(V& v, R& r) {
    VisitFields(v, AsBase<MapVolumeData>(r));
    v.Int("T", r.T);
    v.Int("G", r.G);
    v.Float("GT", r.GT);
}

template <class V, RecordOf<MapTriggerData> R>
void VisitFields(V& v, R& r) {
    VisitFields(v, AsBase<MapVolumeData>(r));
    v.Int("P", r.P, 0, static_cast<int>(TriggerZonePurpose::PlaceBlocksInTuteLevel));
}

template <class V, RecordOf<MapSpawnSquareData> R>
void VisitFields(V& v, R& r) {
    v.Object("P", r.P);
    v.Int("T", r.T);
    v.Int("O", r.O);
    v.Enum("LR", r.LR, LeftRight::Right);
}

template <class V, RecordOf<MapBase> R>
void VisitFields(V& v, R& r) {
    v.Int("T", r.T);
    v.Int("O", r.O);
    v.Enum("LR", r.LR, LeftRight::Right);
    v.Object("Wall", r.Wall);
    v.Enum("Face", r.Face, Direction::Right);
    v.Legacy("E", r.E);
    v.Int("NE", r.NE);
    v.Bool("AJ", r.AJ);
}

template <class V, RecordOf<MapPipeSegmentData> R>
void VisitFields(V& v, R& r) {
    v.Object("Pos", r.Pos);
    v.Int("T", r.T);
    v.String("Dcon", r.Dcon);
}

template <class V, RecordOf<MapGridItem> R>
void VisitFields(V& v, R& r) {
    v.Int("X", r.X);
    v.Int("Y", r.Y);
}

template <class V, RecordOf<MapFuelNode> R>
void VisitFields(V& v, R& r) {
    VisitFields(v, AsBase<MapGridItem>(r));
    v.Enum("P", r.P, DamageType::TenZaptorBlocks);
}

template <class V, RecordOf<MapBlock> R>
void VisitFields(V& v, R& r) {
    VisitFields(v, AsBase<MapGridItem>(r));
    v.Enum("T", r.T, Things::IndieShop);
    v.Int("Tm", r.Tm);
    // A facing as a Direction value: absent, or one of the four.
    v.Legacy("F", r.F, 0, static_cast<int>(Direction::Right));
}

template <class V, RecordOf<MapBlockFacing> R>
void VisitFields(V& v, R& r) {
    VisitFields(v, AsBase<MapBlock>(r));
    v.Enum("NF", r.NF, Direction::Right);
}

template <class V, RecordOf<MapBlockShop> R>
void VisitFields(V& v, R& r) {
    VisitFields(v, AsBase<MapBlockFacing>(r));
    v.Enum("W", r.W, ShopWares::SuperBarrier);
}

template <class V, RecordOf<MapData> R>
void VisitFields(V& v, R& r) {
    v.String("Name", r.Name);
    v.Bool("Custom", r.Custom);
    v.Bool("Mir", r.Mir);
    v.Object("GameOptions", r.GameOptions);
    v.List("Volumes", r.Volumes);
    v.List("Triggers", r.Triggers);
    v.List("SpawnSquares", r.SpawnSquares);
    v.List("SpawnPoints", r.SpawnPoints);
    v.List("Pipes", r.Pipes);
    v.List("FuelNodes", r.FuelNodes);
    v.List("MapBlocks", r.MapBlocks);
    v.List("RotBlocks", r.RotBlocks);
    v.List("ExZones", r.ExZones);
    v.List("Shops", r.Shops);
}
