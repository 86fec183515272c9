/*
 * Pairs each writer with a reader using the same keys, so a key renamed on one side only would no
 * longer match what the other side handles.
 */
#include "core/CoreJson.h"

void ToJson(engine::JsonWriter& w, const Coord& c) {
    w.Put("x", c.x).Put("y", c.y);
}
void FromJson(engine::JsonReader& r, Coord& c) {
    r.Get("x", c.x).Get("y", c.y);
}

void ToJson(engine::JsonWriter& w, const CoordRect& rect) {
    w.Put("Position", rect.Position).Put("Size", rect.Size);
}
void FromJson(engine::JsonReader& r, CoordRect& rect) {
    // The members are filled directly, bypassing the constructor that raises sizes, so a stored
    // size of 0 stays 0.
    r.Get("Position", rect.Position).Get("Size", rect.Size);
}

void ToJson(engine::JsonWriter& w, const IntAndBool& pair) {
    w.Put("I", pair.I).Put("B", pair.B);
}
void FromJson(engine::JsonReader& r, IntAndBool& pair) {
    r.Get("I", pair.I).Get("B", pair.B);
}

void ToJson(engine::JsonWriter& w, const IntAndFloat& pair) {
    w.Put("I", pair.I).Put("F", pair.F);
}
void FromJson(engine::JsonReader& r, IntAndFloat& pair) {
    r.Get("I", pair.I).Get("F", pair.F);
}
