#pragma once
// JSON forms of the core value types, as maps, replays and lobby data hold them:
// Coord {"x":2,"y":5}; CoordRect {"Position":{..},"Size":{..}}; the stored control-preference
// pairs {"I":..,"B":..} and {"I":..,"F":..}. A rectangle is read as written (its size is not
// raised to 1 x 1), so that records can refuse bad sizes themselves.

#include "core/Coord.h"
#include "core/CoordRect.h"
#include "core/SmallRecords.h"
#include "engine/Json.h"

void ToJson(engine::JsonWriter& w, const Coord& c);
void FromJson(engine::JsonReader& r, Coord& c);
void ToJson(engine::JsonWriter& w, const CoordRect& rect);
void FromJson(engine::JsonReader& r, CoordRect& rect);
void ToJson(engine::JsonWriter& w, const IntAndBool& pair);
void FromJson(engine::JsonReader& r, IntAndBool& pair);
void ToJson(engine::JsonWriter& w, const IntAndFloat& pair);
void FromJson(engine::JsonReader& r, IntAndFloat& pair);
