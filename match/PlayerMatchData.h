#pragma once
// The lobby's record of one participant of a custom match. Its JSON form travels in lobby data,
// real-time message 102 and replay files; keys are the field names in declaration order.

#include <string>

#include "core/Coord.h"
#include "core/Direction.h"
#include "engine/Json.h"

struct PlayerMatchData {
    bool Host = false;
    int Num = 0;  // player number: the peer id
    int Team = 0;
    std::string Name;
    int Col = 0;  // palette index; negative for a hue-shifted palette
    int Bod = 0;  // body, a Characters value
    int Skil = 0;
    Coord SpawnPos = Coord::Null;  // the seat's cell; Null while unseated or spectating
    bool Spec = false;
    bool Rdy = false;
    LeftRight LR = LeftRight::Left;
    int MyBase = 0;  // the seat's order number; the player's home base in the match
    int Scr = 0;     // rounds won by the participant's team so far
    std::string gjID;
    bool winner = false;  // the participant's team won the last round; older records lack it

    friend bool operator==(const PlayerMatchData&, const PlayerMatchData&) = default;
};

void ToJson(engine::JsonWriter& w, const PlayerMatchData& p);
// A side other than Left or Right fails the record.
void FromJson(engine::JsonReader& r, PlayerMatchData& p);
