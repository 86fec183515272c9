/*
 * Turns each kind of recorded action into JSON and back. Writers put the shared fields first
 * through PutBase; readers take them through GetBase, then read the kind's own keys and check
 * them. Checks come after the values have been stored, so a refused record may already hold the
 * bad value, and it is the reader's Fail that marks the refusal. Key names and reading defaults
 * are part of the file format, so changing them affects replays already saved.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/CoreJson.h"
#include "core/net/MatchMessages.h"
#include "engine/Time.h"
#include "match/RecordedAction.h"

// Sets Postv20, which a default-built record leaves false; that is how a file without the key
// reads as the older format. The time is taken at construction, so a record has to be made at the
// moment its action happens.
RecordedAction::RecordedAction(int playernum)
    : Postv20(true), PlayerNum(playernum), WhenIdidit(engine::Time::timeSinceLevelLoad()) {}

namespace {

void PutBase(engine::JsonWriter& w, const RecordedAction& a) {
    w.Put("Postv20", a.Postv20).Put("PlayerNum", a.PlayerNum).Put("WhenIdidit", a.WhenIdidit);
}

void GetBase(engine::JsonReader& r, RecordedAction& a) {
    r.Get("Postv20", a.Postv20).Get("PlayerNum", a.PlayerNum).Get("WhenIdidit", a.WhenIdidit);
    // A float ends near 3.4e38, so a number such as 1e39 has no finite value here, and a replay
    // could not place the action in time.
    if (!std::isfinite(a.WhenIdidit)) r.Fail("WhenIdidit: not a finite time");
}

// The bounds the in-match message codec puts on cells; Coord::Null lies inside them.
void CheckCell(engine::JsonReader& r, const char* key, Coord cell) {
    // The limit itself passes on either axis; one step beyond it, on either side of zero, fails.
    if (std::abs(cell.x) > MatchMessages::MaxCellMagnitude ||
        std::abs(cell.y) > MatchMessages::MaxCellMagnitude)
        r.Fail(std::string(key) + ": cell " + cell.ToString() + " lies beyond the grid's bounds");
}

// An enum object can hold a number that has no enumerator, so the test is made on the number
// behind it.
void CheckKind(engine::JsonReader& r, const char* key, Things ting) {
    if (!IsValidThing(static_cast<int>(ting))) r.Fail(std::string(key) + ": no such kind of block");
}

// The same test for a direction, made before a replay hands it to RemoteTurn or PlaceIn.
void CheckFacing(engine::JsonReader& r, const char* key, Direction dir) {
    if (!IsValidDirection(static_cast<int>(dir))) r.Fail(std::string(key) + ": no such facing");
}

// Asks only for a finite number: zero and negative hit points pass.
void CheckHitPoints(engine::JsonReader& r, const char* key, float hp) {
    if (!std::isfinite(hp)) r.Fail(std::string(key) + ": not a finite number");
}

// The four kinds that carry one cell and nothing else.
template <class Kind>
void PutCellOnly(engine::JsonWriter& w, const Kind& a) {
    // Kind needs a Coord member called Position; moves, both turret switches and block deaths have
    // one.
    PutBase(w, a);
    w.Put("Position", a.Position);
}

template <class Kind>
void GetCellOnly(engine::JsonReader& r, Kind& a) {
    // The base is read first, but a failure there does not return early: the cell is still read
    // and checked.
    GetBase(r, a);
    r.Get("Position", a.Position);
    CheckCell(r, "Position", a.Position);
}

}  // namespace

void ToJson(engine::JsonWriter& w, const RecordedActionTurn& a) {
    PutBase(w, a);
    w.Put("dir", a.dir);
}
void FromJson(engine::JsonReader& r, RecordedActionTurn& a) {
    GetBase(r, a);
    r.Get("dir", a.dir);
    CheckFacing(r, "dir", a.dir);
}

void ToJson(engine::JsonWriter& w, const RecordedActionMove& a) {
    PutCellOnly(w, a);
}
void FromJson(engine::JsonReader& r, RecordedActionMove& a) {
    GetCellOnly(r, a);
}

void ToJson(engine::JsonWriter& w, const RecordedActionBuy& a) {
    PutBase(w, a);
    w.Put("Shoppos", a.Shoppos).Put("ThingBought", a.ThingBought);
}
void FromJson(engine::JsonReader& r, RecordedActionBuy& a) {
    GetBase(r, a);
    // An older record without a shop cell reads (0, 0), which the shop-position repair handles.
    a.Shoppos = Coord::Zero;
    r.Get("Shoppos", a.Shoppos).Get("ThingBought", a.ThingBought);
    CheckCell(r, "Shoppos", a.Shoppos);
    CheckKind(r, "ThingBought", a.ThingBought);
}

void ToJson(engine::JsonWriter& w, const RecordedActionSell& a) {
    PutBase(w, a);
    w.Put("Shoppos", a.Shoppos);
}
void FromJson(engine::JsonReader& r, RecordedActionSell& a) {
    GetBase(r, a);
    // As with a purchase, a missing key has to read (0, 0) and not the Coord::Null the member
    // starts with.
    a.Shoppos = Coord::Zero;
    r.Get("Shoppos", a.Shoppos);
    CheckCell(r, "Shoppos", a.Shoppos);
}

void ToJson(engine::JsonWriter& w, const RecordedActionPlace& a) {
    PutBase(w, a);
    w.Put("pos", a.pos).Put("facing", a.facing).Put("hp", a.hp).Put("ting", a.ting);
}
// EnactMe hands the cell, kind, hit points and facing to PlaceIn just as they were read, so each
// of them is checked here.
void FromJson(engine::JsonReader& r, RecordedActionPlace& a) {
    GetBase(r, a);
    r.Get("pos", a.pos).Get("facing", a.facing).Get("hp", a.hp).Get("ting", a.ting);
    CheckCell(r, "pos", a.pos);
    CheckFacing(r, "facing", a.facing);
    CheckHitPoints(r, "hp", a.hp);
    CheckKind(r, "ting", a.ting);
}

void ToJson(engine::JsonWriter& w, const RecordedActionPickup& a) {
    PutBase(w, a);
    w.Put("pos", a.pos).Put("ting", a.ting).Put("health", a.health);
}
// The hit points are stored as "health" here but as "hp" in a placement; the two keys are not
// interchangeable.
void FromJson(engine::JsonReader& r, RecordedActionPickup& a) {
    GetBase(r, a);
    r.Get("pos", a.pos).Get("ting", a.ting).Get("health", a.health);
    CheckCell(r, "pos", a.pos);
    CheckKind(r, "ting", a.ting);
    CheckHitPoints(r, "health", a.health);
}

void ToJson(engine::JsonWriter& w, const RecordedActionZaptorOn& a) {
    PutCellOnly(w, a);
}
void FromJson(engine::JsonReader& r, RecordedActionZaptorOn& a) {
    GetCellOnly(r, a);
}
void ToJson(engine::JsonWriter& w, const RecordedActionZaptorOff& a) {
    PutCellOnly(w, a);
}
void FromJson(engine::JsonReader& r, RecordedActionZaptorOff& a) {
    GetCellOnly(r, a);
}
void ToJson(engine::JsonWriter& w, const RecordedActionBlockDie& a) {
    PutCellOnly(w, a);
}
void FromJson(engine::JsonReader& r, RecordedActionBlockDie& a) {
    GetCellOnly(r, a);
}

void ToJson(engine::JsonWriter& w, const RecordedActionPlayerDie& a) {
    PutBase(w, a);
}
// A death has no keys of its own, as the actor is the one who dies; the finite-time check in
// GetBase still applies.
void FromJson(engine::JsonReader& r, RecordedActionPlayerDie& a) {
    GetBase(r, a);
}
