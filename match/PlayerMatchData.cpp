/*
 * Writes and reads a participant's record under the same keys, so a new field has to be added to
 * both functions.
 */
#include "match/PlayerMatchData.h"

#include "core/CoreJson.h"

void ToJson(engine::JsonWriter& w, const PlayerMatchData& p) {
    w.Put("Host", p.Host).Put("Num", p.Num).Put("Team", p.Team).Put("Name", p.Name).Put("Col", p.Col);
    w.Put("Bod", p.Bod).Put("Skil", p.Skil).Put("SpawnPos", p.SpawnPos).Put("Spec", p.Spec).Put("Rdy", p.Rdy);
    w.Put("LR", p.LR).Put("MyBase", p.MyBase).Put("Scr", p.Scr).Put("gjID", p.gjID).Put("winner", p.winner);
}

void FromJson(engine::JsonReader& r, PlayerMatchData& p) {
    // The side is read as a plain number so that it can be checked before it becomes a LeftRight.
    // On a bad value the record fails and LR stays as it was, though the other fields have already
    // been read.
    int side = static_cast<int>(p.LR);
    r.Get("Host", p.Host).Get("Num", p.Num).Get("Team", p.Team).Get("Name", p.Name).Get("Col", p.Col);
    r.Get("Bod", p.Bod).Get("Skil", p.Skil).Get("SpawnPos", p.SpawnPos).Get("Spec", p.Spec).Get("Rdy", p.Rdy);
    r.Get("LR", side).Get("MyBase", p.MyBase).Get("Scr", p.Scr).Get("gjID", p.gjID).Get("winner", p.winner);
    if (!IsValidLeftRight(side)) {
        r.Fail("LR: " + std::to_string(side) + " is not a side");
        return;
    }
    p.LR = static_cast<LeftRight>(side);
}
